// hslview: an interactive viewer of the HSL colour solid.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#endif

#include "app/geometry.h"
#include "app/window.h"

#ifdef _WIN32
namespace {

// A window program has no standard error of its own unless its starter
// gave it one (a pipe, a file): started from a console, it writes into that
// console; started from the desktop, nowhere. Either way the bytes are
// those of every other system, "\n" not turned into "\r\n", and each
// write goes out at once: the C runtime may buffer stderr when it is a pipe
// or a file, and the key list must be there before the window opens.
void take_stderr()
{
    const HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
    if ((h == nullptr || h == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        std::freopen("CONOUT$", "w", stderr);
    _setmode(_fileno(stderr), _O_BINARY);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
}

}  // namespace
#endif

// The -geometry option is read by the program's own parser, which follows
// the rules of Xlib's, the one freeglut reads the option with on X: so both
// see the same parts, on X and on Windows alike.
int main(int argc, char** argv)
{
#ifdef _WIN32
    take_stderr();
#endif
    run(&argc, argv, parse_geometry);
}

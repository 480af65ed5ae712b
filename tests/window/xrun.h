// Real-window machinery for the window tests and the screenshots: a private
// Xvfb, child processes that are always stopped, the viewer's window, key
// events sent through XTest, the CPU use of a process, and window capture.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "softgl/softgl.h"

namespace xw {

// How long any one wait may take before it counts as a failure. Generous,
// for a loaded machine; nothing waits this long when things work.
inline constexpr double patience = 30;

// The background: the clear colour 0.3125, which the window stores as 80.
inline constexpr softgl::rgb8 background{80, 80, 80};

struct picture {
    int width = 0, height = 0;
    std::vector<softgl::rgb8> px;  // rows top first
    softgl::rgb8 at(int x, int y) const { return px[y * width + x]; }
};

// A child process with pipes from its standard output and error. Stopped
// with stopsig and reaped when this goes away, and sent stopsig by the
// kernel should the parent die first.
struct process {
    pid_t pid = -1;
    int out = -1, err = -1;       // read ends of the child's stdout and stderr
    std::string outtext, errtext;  // what has been read from them so far
    int status = 0;                // wait status, once exited
    bool exited = false;
    int stopsig = 9;
    process() = default;
    process(const process&) = delete;
    process& operator=(const process&) = delete;
    ~process();
};

// Starts argv[0] with the parent's environment plus env ("NAME=value",
// replacing a variable of that name). False, with why, if it cannot start.
bool launch(process& p, const std::vector<std::string>& argv, const std::vector<std::string>& env,
            std::string& why);
void drain(process& p);                       // takes what the pipes hold, without waiting
bool wait_exit(process& p, double seconds);   // true once the child has exited (and is reaped)
void stop(process& p);                        // stopsig, then SIGKILL if need be; reaped

// A private X server: Xvfb on a display number of its own choosing, 24-bit,
// 1280x1024 unless a screen size "WIDTHxHEIGHT" is given, no window
// manager, and one connection to it. For the Windows build, a wine prefix
// of its own too, whose processes are stopped with it.
struct server {
    process xvfb;
    int number = -1;
    Display* dpy = nullptr;
    std::string wine_prefix;  // empty for the Linux build
    server() = default;
    server(const server&) = delete;
    server& operator=(const server&) = delete;
    ~server();
};
bool start_server(server& s, std::string& why, const std::string& screen = "1280x1024");
std::string display_env(const server& s);  // "DISPLAY=:N"

// The viewer under test: the Linux build, or the Windows build under wine
// (when built with HSLVIEW_WINE_EXE). Its command line with args after the
// program, and the variables it needs in s added to the environment.
std::vector<std::string> viewer_argv(const std::vector<std::string>& args = {});
std::vector<std::string> viewer_env(const server& s);

// CPU use summed over the threads of a process: nanoseconds run and the
// number of times a thread was put on a CPU.
struct cpu {
    long long ns = 0;
    long long runs = 0;
};
cpu cpu_of(pid_t pid);

// Waits until every thread of the process and of the X server is asleep and
// neither spends CPU between two looks: whatever was going on is finished.
bool wait_quiet(const server& s, pid_t pid);
// Waits until the process has run since before was taken, then until quiet.
bool wait_woken(const server& s, pid_t pid, const cpu& before);

// Where a window manager puts a window as it maps, whatever the window
// asked for: off the screen too, as one may.
struct placement {
    int x, y;
};

// The viewable top-level window with this title, or 0 after patience.
// With wm, while it waits it answers the requests that the window manager
// answers, whose part start_viewer_in gives the test's connection.
Window find_window(const server& s, const char* title, const placement* wm = nullptr);

// Sends key presses and releases through XTest, in order, and waits until
// the server has taken them. keys is a list of words separated by spaces:
// one character ("w", "P", "1"; upper case is sent with Shift), or Up,
// Down, Left, Right, Esc, Space, F1; "*N" after a word repeats it N times.
bool send_keys(const server& s, const std::string& keys, std::string& why);

picture grab(const server& s, Window w);
picture grab_stable(const server& s, Window w);  // two grabs in a row alike

// The window the viewer draws into, inside its top-level window w: w itself,
// or the child window just as large that wine gives its GL context, which
// covers w whole. An expose of w alone would expose nothing then.
Window drawn_into(const server& s, Window w);
// Makes the server expose the whole of what the viewer draws into.
void expose(const server& s, Window w);

// A small rectangle of a colour the viewer never draws, where the viewer
// draws only background: any frame paints over it, nothing else does.
void paint_marker(const server& s, Window w);
bool marker_intact(const picture& p);
bool marker_repainted(const picture& p);  // background grey all over it

// Counts the pixels drawn into a window, by anyone, as the X server's
// Damage extension reports them rectangle by rectangle. The viewer puts its
// whole window once a frame, so this counts its frames exactly.
struct damage {
    unsigned long id = 0;
    long long area = 0;  // drawn since watch()
};
bool watch(const server& s, Window w, damage& d);
long long drawn(const server& s, damage& d);  // takes the reports the server has sent

// The viewer under test in a server of its own: started, its window found,
// its first frame finished, its window given the keyboard focus.
struct viewer {
    server x;
    process proc;
    Window win = 0;
    damage drawing;
};
bool start_viewer(viewer& v, std::string& why);
// Sends keys to the viewer and waits until it has handled them and is
// quiet again. held: the viewer is stopped while they are sent, so that all
// of them are queued before it next looks at its events.
bool press(viewer& v, const std::string& keys, bool held, std::string& why);
// The same without the server: the viewer in s, already running; args go
// on its command line. With wm, the test is the window manager while the
// window opens, and puts it there.
bool start_viewer_in(const server& s, process& proc, Window& win, std::string& why,
                     const std::vector<std::string>& args = {}, const placement* wm = nullptr);

// The 9x15 font as the real freeglut draws it, taken from the glyph
// helper's window in s: 256 glyphs in the layout of softgl's font table.
// Fails if the sheet holds a colour other than its two, or a glyph a pixel
// outside its 9x15 box.
bool capture_font(const server& s, softgl::glyph (&font)[256], std::string& why);

}  // namespace xw

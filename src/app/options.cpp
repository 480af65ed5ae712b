// Window options: the -geometry option found on the command line, and the
// window requested again within the screen.
#include "app/options.h"

#include <GL/glut.h>

#include <algorithm>
#include <cstring>

namespace {

// One side of the window: the default when not given, else the option's,
// from 1 pixel to the screen's.
long long side(bool given, unsigned size, long long screen, int otherwise)
{
    return given ? std::max(1LL, std::min<long long>(size, screen)) : otherwise;
}

// One coordinate of the window's place: the default when not given, else
// the offset, counted from the far edge of the screen if asked. A place
// that would leave the window wholly off the screen on one side puts it
// against that edge instead, all of it on the screen where it fits; a
// place partly on the screen stands. No offset, however large, reaches X's
// 16-bit coordinates, where it would wrap. taken: whether freeglut's place
// is this one, which holds where the offset counts from the near edge or
// with the size freeglut took, and the window is partly on the screen.
long long place(bool given, bool from_end, int offset, long long screen, long long size, bool size_taken,
                int otherwise, bool& taken)
{
    taken = !given;
    if (!given)
        return otherwise;
    const long long p = from_end ? screen - size + offset : offset;
    taken = (!from_end || size_taken) && p < screen && p + size > 0;
    return p >= screen ? screen - size : p + size <= 0 ? 0 : p;
}

}  // namespace

const char* geometry_option(int argc, char** argv)
{
    const char* text = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0)
            ++i;
        else if (std::strcmp(argv[i], "-geometry") == 0)
            text = argv[++i];
    }
    return text;
}

void correct_window(const geometry& g)
{
    const long long sw = glutGet(GLUT_SCREEN_WIDTH), sh = glutGet(GLUT_SCREEN_HEIGHT);
    const long long w = side(g.has_width, g.width, sw, start_width);
    const long long h = side(g.has_height, g.height, sh, start_height);
    const bool width_right = g.has_width && g.width == w, height_right = g.has_height && g.height == h;
    if (!width_right || !height_right)
        glutInitWindowSize(static_cast<int>(w), static_cast<int>(h));
    bool x_taken, y_taken;
    const long long x = place(g.has_x, g.from_right, g.x, sw, w, width_right, start_x, x_taken);
    const long long y = place(g.has_y, g.from_bottom, g.y, sh, h, height_right, start_y, y_taken);
    // A negative coordinate here leaves the place to the window system, as
    // glutInitWindowPosition does with any.
    if (!x_taken || !y_taken)
        glutInitWindowPosition(static_cast<int>(x), static_cast<int>(y));
}

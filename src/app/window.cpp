// The window: start-up, reshape and the redraw-on-demand cycle.
#include "app/window.h"

#include <GL/glut.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/keys.h"
#include "app/view.h"
#include "overlay/text.h"
#include "solid/frame.h"

namespace {

// The window as the program asks for it.
constexpr int start_x = 100, start_y = 100;
constexpr int start_width = 800, start_height = 600;

// The value of the last -geometry option, found as glutInit finds it:
// -display and -geometry take the argument after them. Null if none.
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

// One side of the window: the default when not given, else the option's,
// from 1 pixel to the screen's.
long long side(bool given, unsigned size, long long screen, int otherwise)
{
    return given ? std::max(1LL, std::min<long long>(size, screen)) : otherwise;
}

// One coordinate of the window's place: the default when not given, else
// the offset, counted from the far edge of the screen if asked; kept
// within int.
int place(bool given, bool from_end, int offset, long long screen, long long size, int otherwise)
{
    if (!given)
        return otherwise;
    const long long p = from_end ? screen - size + offset : offset;
    return static_cast<int>(std::clamp<long long>(p, INT_MIN, INT_MAX));
}

// After glutInit, requests the window again where freeglut took it wrongly
// from the option g: freeglut takes a width and a height from every
// geometry, given or not, limits neither to the screen, and counts offsets
// from the right and bottom with them. Where it took a given size that the
// screen holds, its request stands, negative offsets and all.
void correct_window(const geometry& g)
{
    const long long sw = glutGet(GLUT_SCREEN_WIDTH), sh = glutGet(GLUT_SCREEN_HEIGHT);
    const long long w = side(g.has_width, g.width, sw, start_width);
    const long long h = side(g.has_height, g.height, sh, start_height);
    const bool width_right = g.has_width && g.width == w, height_right = g.has_height && g.height == h;
    if (!width_right || !height_right)
        glutInitWindowSize(static_cast<int>(w), static_cast<int>(h));
    // A negative coordinate here leaves the place to the window system, as
    // glutInitWindowPosition does with any.
    if ((g.has_x && g.from_right && !width_right) || (g.has_y && g.from_bottom && !height_right))
        glutInitWindowPosition(place(g.has_x, g.from_right, g.x, sw, w, start_x),
                               place(g.has_y, g.from_bottom, g.y, sh, h, start_y));
}

}  // namespace

void init()
{
    glClearColor(0.3125f, 0.3125f, 0.3125f, 1.0f);
    // The current matrix is still the identity here. resize replaces this
    // before the first frame; it only gives the window a sane mapping.
    glOrtho(0, 800, 600, 0, -1, 1);
}

void resize(int width, int height)
{
    glViewport(0, 0, width, height);
    glLoadIdentity();
    // Half-pixel edges put integer coordinates on pixel centres.
    glOrtho(-0.5, width - 0.5, height - 0.5, -0.5, -1.0, 1.0);
}

void idle()
{
    glutPostRedisplay();
    // freeglut holds the redisplay until the window can be seen, and calls
    // an idle function that stays registered over and over in the meantime:
    // one call is enough, the frame follows when the window shows.
    glutIdleFunc(nullptr);
}

void start(int* argc, char** argv, geometry_reader read)
{
#ifdef __GLIBC__
    // The GL driver allocates and frees several megabytes for the points
    // of every frame. Left to the default, the C library hands that memory
    // back to the system after each frame and the next frame faults it in
    // again page by page, which costs about a third of a heavy frame.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif

    r0 = 0.5;
    set_tilt(75);
    set_azimuth(0);

    // Before glutInit, so the list is there even when no window can open.
    print_keylist();

    // Read while the command line is as it came: glutInit takes its options
    // out of it.
    const char* asked = read ? geometry_option(*argc, argv) : nullptr;
    const geometry g = asked ? read(asked) : geometry{};

    // Requested before glutInit so that window options on the command line
    // take precedence.
    glutInitWindowPosition(start_x, start_y);
    glutInitWindowSize(start_width, start_height);
    glutInit(argc, argv);
    // Once more where glutInit took a size the option does not give or one
    // the screen cannot hold.
    if (asked)
        correct_window(g);
    glutInitDisplayMode(GLUT_RGB | GLUT_SINGLE);
    glutCreateWindow("HSL color model");
    init();

    glutDisplayFunc(display);
    glutReshapeFunc(resize);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(specialkey);
    glutIdleFunc(idle);  // the first frame is pending
}

void run(int* argc, char** argv, geometry_reader read)
{
    start(argc, argv, read);
    glutMainLoop();
    std::exit(0);
}

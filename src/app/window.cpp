// The window: start-up, the one-time graphics set-up and reshape.
#include "app/window.h"

#include <GL/glut.h>

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/display.h"
#include "app/keys.h"
#include "app/options.h"
#include "app/program.h"
#include "app/redraw.h"
#include "overlay/text.h"

namespace {

// The depth range of the mappings, whose points all lie at depth 0, and the
// half pixel by which resize moves integer coordinates onto pixel centres.
constexpr double znear = -1, zfar = 1;
constexpr double half_pixel = 0.5;

}  // namespace

void init()
{
    glClearColor(background_grey, background_grey, background_grey, 1.0f);
    // The current matrix is still the identity here. resize replaces this
    // before the first frame; it only gives the window a sane mapping.
    glOrtho(0, start_width, start_height, 0, znear, zfar);
}

void resize(int width, int height)
{
    glViewport(0, 0, width, height);
    glLoadIdentity();
    // Half-pixel edges put integer coordinates on pixel centres.
    glOrtho(-half_pixel, width - half_pixel, height - half_pixel, -half_pixel, znear, zfar);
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

    the_program.v = start_view();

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
    ask_frame();  // the first frame
}

void run(int* argc, char** argv, geometry_reader read)
{
    start(argc, argv, read);
    glutMainLoop();
    std::exit(0);
}

// The window: start-up, reshape and the redraw-on-demand cycle.
#include "app/window.h"

#include <GL/glut.h>

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/keys.h"
#include "app/view.h"
#include "overlay/text.h"
#include "solid/frame.h"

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

void start(int* argc, char** argv)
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

    // Requested before glutInit so that window options on the command line
    // take precedence.
    glutInitWindowPosition(100, 100);
    glutInitWindowSize(800, 600);
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_SINGLE);
    glutCreateWindow("HSL color model");
    init();

    glutDisplayFunc(display);
    glutReshapeFunc(resize);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(specialkey);
    glutIdleFunc(idle);  // the first frame is pending
}

void run(int* argc, char** argv)
{
    start(argc, argv);
    glutMainLoop();
    std::exit(0);
}

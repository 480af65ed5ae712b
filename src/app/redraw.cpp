// Redraw on demand: the idle callback registered while a frame is asked
// for.
#include "app/redraw.h"

#include <GL/glut.h>

void ask_frame()
{
    glutIdleFunc(idle);
}

void idle()
{
    glutPostRedisplay();
    glutIdleFunc(nullptr);
}

void frame_drawn()
{
    glutIdleFunc(nullptr);
}

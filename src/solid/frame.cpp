// Frame composition: the fixed order of the stages of one frame.
#include "solid/frame.h"

#include <GL/glut.h>

#include "app/view.h"
#include "overlay/text.h"
#include "raster/zbuf.h"
#include "solid/axes.h"
#include "solid/caps.h"
#include "solid/laxis.h"
#include "solid/pages.h"
#include "solid/shell.h"

int nsamp;
double dsamp;

void display()
{
    // The window has no depth buffer; the depth bit does nothing.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    zclear();
    if (axis == 1)
        axes_behind();
    if (surface == 0)
        lightness_axis();
    overlay();

    nsamp = surface == 1 ? 200 : 10;
    dsamp = surface == 1 ? 0.005 : 0.1;

    // The whole solid goes into this one block of points.
    glPointSize(1.0f);
    glBegin(GL_POINTS);
    if (tree == 0)
        shell();
    if (tree == 1)
        pages();
    if (surface == 1 && prism == 1 && tree == 0)
        caps();
    glEnd();

    if (axis == 1)
        axes_front();
    glFlush();
    glutIdleFunc(nullptr);
}

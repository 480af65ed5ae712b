// Frame composition: the fixed order of the stages of one frame.
#include "solid/frame.h"

#include <GL/glut.h>

#include "app/view.h"
#include "overlay/text.h"
#include "raster/zbuf.h"
#include "solid/axes.h"
#include "solid/caps.h"
#include "solid/lightness.h"
#include "solid/pages.h"
#include "solid/shell.h"
#include "solid/sweep.h"

int nsamp;
double dsamp;

namespace {

// Display colour of the sample a winning pixel's tag names.
void winner_colour(std::uint32_t tag, int* r, int* g, int* bl)
{
    const sample p = untag(tag);
    switch (p.kind) {
    case shell_stage:
        face_colour(p.patch, p.h, p.s, p.t, r, g, bl);
        break;
    case page_stage:
        page_colour(p.patch, p.h, p.s, p.t, r, g, bl);
        break;
    case cap_stage:
        *r = *g = *bl = cap_grey(p.h);
        break;
    }
}

}  // namespace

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
    zflush(winner_colour);
    glEnd();

    if (axis == 1)
        axes_front();
    glFlush();
    glutIdleFunc(nullptr);
}

// Frame composition: the fixed order of the stages of one frame, and the
// colour of each part of the solid.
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

void sample_colour(const sample& p, int* r, int* g, int* bl)
{
    switch (p.kind) {
    case shell_part:
        face_colour(p.patch, p.h, p.s, p.t, r, g, bl);
        return;
    case page_part:
        page_colour(p.patch, p.h, p.s, p.t, r, g, bl);
        return;
    case cap_part:
        break;
    }
    // A cap's grey; also what a kind outside the three gets (a tag's two
    // kind bits could name a fourth), so that the colour is always set.
    *r = *g = *bl = cap_grey(p.h);
}

void plot_sample(const sample& p, double a, double b, double c)
{
    int r, g, bl;
    sample_colour(p, &r, &g, &bl);
    zplot(a, b, c, r, g, bl);
}

namespace {

void winner_colour(std::uint32_t tag, int* r, int* g, int* bl)
{
    sample_colour(untag(tag), r, g, bl);
}

// What follows the solid's samples inside its block: the kept winners go to
// GL; the plain procedure has already emitted its points.
void finish(keep_winners)
{
    zflush(winner_colour);
}

void finish(sample_fn) {}

template <class Emit>
void frame(Emit emit)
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
        shell(emit);
    if (tree == 1)
        pages(emit);
    if (surface == 1 && prism == 1 && tree == 0)
        caps(emit);
    finish(emit);
    glEnd();

    if (axis == 1)
        axes_front();
    glFlush();
    glutIdleFunc(nullptr);
}

}  // namespace

void display()
{
    frame(keep_winners{});
}

void display_plain(sample_fn each)
{
    frame(each);
}

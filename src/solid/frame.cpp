// Frame composition: the fixed order of the stages of one frame, and the
// colour of each part of the solid.
#include "solid/frame.h"

#include <GL/gl.h>

#include "app/redraw.h"
#include "app/view.h"
#include "overlay/text.h"
#include "raster/zbuf.h"
#include "solid/axes.h"
#include "solid/caps.h"
#include "solid/lightness.h"
#include "solid/pages.h"
#include "solid/shell.h"
#include "solid/tag.h"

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

void sample_point(const sample& p, double* a, double* b, double* c)
{
    switch (p.kind) {
    case shell_part:
        face_point(p.patch, p.s, p.t, a, c);
        *b = height(p.h, p.t);
        return;
    case page_part:
        page_point(p.patch, p.s, p.t, a, c);
        *b = height(p.h, p.t);
        return;
    case cap_part:
        break;
    }
    cap_point(p.patch, p.s, p.t, a, c);
    *b = cap_level(p.h);
}

namespace {

// The program's row plot: every sample depth-tested, the winners kept by
// their tags. The bound of the stored depths, by which plot_row skips rows
// that lie wholly behind, is brought up to date at the first row of each
// patch and pass.
void keep_row(const row& r)
{
    if (r.n == 0)
        zbound();
    plot_row(r.count, r.b, r.a, r.c, row_tag(r));
}

void winner_colour(std::uint32_t tag, int* r, int* g, int* bl)
{
    sample_colour(untag(tag, dsamp), r, g, bl);
}

}  // namespace

void frame(row_fn plot)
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

    // The whole solid goes into this one block of points, and last the
    // pixels whose winners were kept.
    glPointSize(1.0f);
    glBegin(GL_POINTS);
    if (tree == 0)
        shell(plot);
    if (tree == 1)
        pages(plot);
    if (surface == 1 && prism == 1 && tree == 0)
        caps(plot);
    zflush(winner_colour);
    glEnd();

    if (axis == 1)
        axes_front();
    glFlush();
    frame_drawn();
}

void display()
{
    frame(keep_row);
}

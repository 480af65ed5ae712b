// Frame composition: the fixed order of the stages of one frame.
#include "app/display.h"

#include <GL/gl.h>

#include <algorithm>

#include "app/program.h"
#include "app/redraw.h"
#include "overlay/text.h"
#include "solid/axes.h"
#include "solid/lightness.h"
#include "solid/solid.h"
#include "solid/tag.h"

namespace {

// The program's row plot: every sample depth-tested, the winners kept by
// their tags.
struct keeper {
    depth_buffer& z;
    projection pr;
};

void keep_row(void* to, const row& r)
{
    keeper& k = *static_cast<keeper*>(to);
    k.z.plot_row(k.pr, r.count, r.b, r.a, r.c, row_tag(r));
}

}  // namespace

density draw_frame(const view& v, const picture& p, depth_buffer& z, const target& t, const row_sink& plot)
{
    // The window has no depth buffer; the depth bit does nothing.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (t.record)
        std::fill(t.record, t.record + static_cast<std::size_t>(t.width) * t.height, drawn::background);
    z.clear();
    if (v.axes)
        axes_behind(v, p, t);
    if (!v.surface)
        lightness_axis(v, p, z, t);
    overlay(v, p, t);

    // The whole solid goes into this one block of points, and last the
    // pixels whose winners were kept.
    const density d = density_of(v, p);
    glPointSize(1.0f);
    glBegin(GL_POINTS);
    solid(v, d, plot);
    // A winner's colour, from the frame's view and density.
    z.flush(t, [&](std::uint32_t tag, int* r, int* g, int* bl) { sample_colour(v, untag(tag, d), r, g, bl); });
    glEnd();

    if (v.axes)
        axes_front(v, p, t);
    glFlush();
    return d;
}

density draw_frame(const view& v, const picture& p, depth_buffer& z, const target& t)
{
    keeper k{z, projection_of(v, p)};
    return draw_frame(v, p, z, t, {keep_row, &k});
}

void display()
{
    program& app = the_program;
    draw_frame(app.v, app.p, app.z, app.t);
    frame_drawn();
}

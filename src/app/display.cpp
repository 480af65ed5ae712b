// Frame composition: the fixed order of the stages of one frame.
#include "app/display.h"

#include <GL/gl.h>

#include <algorithm>

#include "app/program.h"
#include "app/record.h"
#include "app/redraw.h"
#include "overlay/text.h"
#include "solid/axes.h"
#include "solid/lightness.h"
#include "solid/solid.h"
#include "solid/tag.h"

namespace {

// The program's row plot: every sample depth-tested, the winners kept by
// their tags. A row the sweep asks for first is admitted from its ends
// before its other samples are placed, so that a row the depth buffer rules
// out costs only its ends.
struct keeper {
    depth_buffer& z;
    const projection& pr;
    depth_buffer::row_fate fate;
};

bool admit_row(void* to, const row& r)
{
    keeper& k = *static_cast<keeper*>(to);
    k.fate = k.z.admit_row(k.pr, r.count, r.b, r.a, r.c);
    return k.fate != depth_buffer::row_fate::ruled_out;
}

bool keep_row(void* to, const row& r)
{
    keeper& k = *static_cast<keeper*>(to);
    if (!r.asked)
        return k.z.plot_row(k.pr, r.count, r.b, r.a, r.c, row_tag(r));
    k.z.plot_admitted(k.pr, r.count, r.b, r.a, r.c, row_tag(r), k.fate);
    return true;
}

}  // namespace

void draw_frame(const frame& f, depth_buffer& z, const target& t, const row_sink& plot)
{
    const view& v = f.v;
    // The window has no depth buffer; the depth bit does nothing.
    if (t.picture)
        std::fill(t.picture, t.picture + static_cast<std::size_t>(t.width) * t.height, t.background);
    else
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (t.record)
        std::fill(t.record, t.record + static_cast<std::size_t>(t.width) * t.height, drawn::background);
    z.clear();
    if (v.axes)
        axes_behind(f, t);
    if (!v.surface)
        lightness_axis(f, z, t);
    overlay(f, t);

    // The whole solid goes into this one block of points, and last the
    // pixels whose winners were kept.
    glPointSize(1.0f);
    glBegin(GL_POINTS);
    solid(f, plot);
    // A winner's colour, from the frame's view and density (a copy of its
    // own, which no store of the flush can touch); whether a lens is on is
    // asked once, not at every pixel.
    const density d = f.d;
    if (v.lens == lens_kind::colours)
        z.flush(t, [&](std::uint32_t tag, int* r, int* g, int* bl) { part_colour(v, untag(tag, d), r, g, bl); });
    else
        z.flush(t, [&](std::uint32_t tag, int* r, int* g, int* bl) { sample_colour(v, untag(tag, d), r, g, bl); });
    glEnd();

    if (v.axes)
        axes_front(f, t);
    glFlush();
}

void draw_frame(const frame& f, depth_buffer& z, const target& t)
{
    keeper k{z, f.pr, depth_buffer::row_fate::ruled_out};
    row_sink plot{keep_row, &k};
    plot.wants = admit_row;
    draw_frame(f, z, t, plot);
}

void display()
{
    program& app = the_program;
    const frame f = frame_of(app.v, app.p);
    if (app.record)
        app.t.record = app.record->start(f);
    draw_frame(f, app.z, app.t);
    frame_drawn();
}

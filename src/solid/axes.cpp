// Axes and axis label, drawn with the line drawer in a near-black grey.
#include "solid/axes.h"

#include <GL/gl.h>

#include "raster/gline.h"
#include "raster/proj.h"
#include "solid/hexagon.h"

namespace {

// The label's anchor on the lightness axis, just above white.
constexpr double label_b = 1.05;

void set_colour(const target& t)
{
    t.colour(0.005f, 0.005f, 0.005f);
}

void spokes(const projection& pr, const target& t)
{
    for (int k = 0; k < ncorners; ++k) {
        double a, c;
        corner(k, &a, &c);
        int x, y;
        proj(pr, &x, &y, a, 0, c);
        gline(t, drawn::spoke + static_cast<std::uint32_t>(k), pr.ixc, pr.iyc, x, y);
    }
}

// An L nine pixels high and six wide, its corner 3 left of and 4 below the
// anchor's pixel.
void label(const projection& pr, const target& t)
{
    int x, y;
    proj(pr, &x, &y, 0, label_b, 0);
    gline(t, drawn::label, x - 3, y - 4, x - 3, y + 4);
    gline(t, drawn::label, x - 3, y + 4, x + 2, y + 4);
}

}  // namespace

void axes_behind(const frame& f, const target& t)
{
    const projection& pr = f.pr;
    set_colour(t);
    spokes(pr, t);
    label(pr, t);
}

void axes_front(const frame& f, const target& t)
{
    const projection& pr = f.pr;
    set_colour(t);
    if (getz(pr, 0, label_b, 0) > getz(pr, 0, 1, 0))
        label(pr, t);
    if (getz(pr, 0, 1, 0) < 0)
        spokes(pr, t);
}

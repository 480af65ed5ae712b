// Prism caps: each a fan of six triangles from the centre to two
// neighbouring hue corners, swept like the fill pass of a patch. t runs from
// the centre (0) to the rim (1), s from corner k to corner k + 1; s = 0 is
// left to the previous triangle, so the six cover the hexagon once.
#include "solid/caps.h"

#include <initializer_list>

#include "solid/hexagon.h"

int cap_grey(half h)
{
    return h == upper ? 255 : 0;
}

void cap_colour(const view&, const sample& p, int* r, int* g, int* bl)
{
    *r = *g = *bl = cap_grey(p.h);
}

double cap_level(half h)
{
    return h == upper ? 1 : 0;
}

void cap_point(int k, double s, double t, double* a, double* c)
{
    triangle_point(hexagon_triangle(k, 1), s, t, a, c);
}

void cap_hsl(half h, double* hue, double* sat, double* light)
{
    *hue = 0;
    *sat = 0;
    *light = cap_level(h);
}

void caps(const density& d, const row_sink& plot)
{
    for (half h : {upper, lower}) {
        for (int k = 0; k < ncorners; ++k) {
            const rim_triangle tr = hexagon_triangle(k, 1);
            level(plot, d, cap_part, k, h, cap_level(h), false, [&](const row& r, double s, double* a, double* c) {
                triangle_point(tr, s, r.t, a, c);
            });
        }
    }
}

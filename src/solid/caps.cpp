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

namespace {

// The two rim corners of triangle k.
struct triangle {
    double a1, c1, a2, c2;
};

triangle cap_triangle(int k)
{
    triangle tr;
    corner(k, &tr.a1, &tr.c1);
    corner(k + 1, &tr.a2, &tr.c2);
    return tr;
}

// The horizontal place of the sample (s, t) of a triangle: s of the way
// along its rim edge, scaled by t toward the centre.
inline void triangle_point(const triangle& tr, double s, double t, double* a, double* c)
{
    *a = t * ((1 - s) * tr.a1 + s * tr.a2);
    *c = t * ((1 - s) * tr.c1 + s * tr.c2);
}

}  // namespace

double cap_level(half h)
{
    return h == upper ? 1 : 0;
}

void cap_point(int k, double s, double t, double* a, double* c)
{
    triangle_point(cap_triangle(k), s, t, a, c);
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
            const triangle tr = cap_triangle(k);
            fill(plot, d, cap_part, k, h, cap_level(h), [&](const row& r, double s, double* a, double* c) {
                triangle_point(tr, s, r.t, a, c);
            });
        }
    }
}

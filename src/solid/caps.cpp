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

void caps(row_fn plot)
{
    for (half h : {upper, lower}) {
        const double b = h == upper ? 1 : 0;
        for (int k = 0; k < ncorners; ++k) {
            double a1, c1, a2, c2;
            corner(k, &a1, &c1);
            corner(k + 1, &a2, &c2);
            fill(plot, cap_part, k, h, b, [&](const row& r, double s, double* a, double* c) {
                *a = r.t * ((1 - s) * a1 + s * a2);
                *c = r.t * ((1 - s) * c1 + s * c2);
            });
        }
    }
}

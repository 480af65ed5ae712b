// Prism caps: each a fan of six triangles from the centre to two
// neighbouring hue corners, swept like the fill pass of a patch. t runs from
// the centre (0) to the rim (1), s from corner k to corner k + 1; s = 0 is
// left to the previous triangle, so the six cover the hexagon once.
#include "solid/caps.h"

#include "raster/zbuf.h"
#include "solid/hexagon.h"
#include "solid/sweep.h"

namespace {

void cap(double b, int grey)
{
    for (int k = 0; k < ncorners; ++k) {
        double a1, c1, a2, c2;
        corner(k, &a1, &c1);
        corner(k + 1, &a2, &c2);
        fill([&](double t, int count, double step) {
            for (int j = 1; j <= count; ++j) {
                const double s = j * step;
                const double a = t * ((1 - s) * a1 + s * a2);
                const double c = t * ((1 - s) * c1 + s * c2);
                zplot(a, b, c, grey, grey, grey);
            }
        });
    }
}

}  // namespace

void caps()
{
    cap(1, 255);
    cap(0, 0);
}

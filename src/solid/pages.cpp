// Hue pages: for each hue corner, the cut of the solid by the half-plane
// through the axis and that corner, as a pair of halves. s runs from the
// axis (s = 0, never sampled) to the outer surface, t from the top or bottom
// level (t = 0) to the middle level (t = 1).
#include "solid/pages.h"

#include "app/view.h"
#include "raster/rgb.h"
#include "solid/hexagon.h"

namespace {

// Which of red, green and blue the page's pure hue has at full.
struct page {
    bool full[3];
};

constexpr page pagetab[ncorners] = {
    {{true, false, false}},  // red
    {{true, true, false}},   // yellow
    {{false, true, false}},  // green
    {{false, true, true}},   // cyan
    {{false, false, true}},  // blue
    {{true, false, true}},   // magenta
};

}  // namespace

void page_colour(int k, half h, double s, double t, int* r, int* g, int* bl)
{
    const double u = 1 - t;
    const double b = height(h, t);
    const double p = t * s;
    const double q = u * s;
    // Blend of the outer edge's colour at this height with the axis grey.
    const double grey = (1 - s) * b;
    const double full = h == upper ? s + grey : p + grey;
    const double empty = h == upper ? grey + q : grey;
    double lin[3];
    for (int ch = 0; ch < 3; ++ch)
        lin[ch] = pagetab[k].full[ch] ? full : empty;
    rgb(r, g, bl, lin[0], lin[1], lin[2]);
}

void pages(row_fn plot)
{
    for (int k = 0; k < ncorners; ++k) {
        // The hue corner (A, C), and (X, Y), where the page's outer edge
        // meets the top and bottom levels: the corner itself on the prism,
        // the axis on the pyramid.
        double A, C, X = 0, Y = 0;
        corner(k, &A, &C);
        if (prism == 1) {
            X = A;
            Y = C;
        }
        sweep(plot, page_part, k, [&](const row& r, double s, double* a, double* c) {
            const double p = r.t * s;
            const double q = r.u * s;
            *a = A * p + X * q;
            *c = C * p + Y * q;
        });
    }
}

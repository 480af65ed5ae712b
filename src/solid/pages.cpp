// Hue pages: for each hue corner, the cut of the solid by the half-plane
// through the axis and that corner, as a pair of halves. s runs from the
// axis (s = 0, never sampled) to the outer surface, t from the top or bottom
// level (t = 0) to the middle level (t = 1).
#include "solid/pages.h"

#include "app/view.h"
#include "raster/rgb.h"
#include "raster/zbuf.h"
#include "solid/hexagon.h"
#include "solid/sweep.h"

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

// The page's hue corner (A, C), and (X, Y), where its outer edge meets the
// top and bottom levels: the corner itself on the prism, the axis on the
// pyramid.
struct spine {
    double A, C, X, Y;
};

void page_row(const page& pg, const spine& e, half h, double t, int count, double step)
{
    const double u = 1 - t;
    const double b = h == upper ? u + 0.5 * t : 0.5 * t;
    for (int j = 1; j <= count; ++j) {
        const double s = j * step;
        const double p = t * s;
        const double q = u * s;
        const double a = e.A * p + e.X * q;
        const double c = e.C * p + e.Y * q;
        // Blend of the edge colour at this height with the axis grey g.
        const double g = (1 - s) * b;
        const double full = h == upper ? s + g : p + g;
        const double empty = h == upper ? g + q : g;
        double lin[3];
        for (int ch = 0; ch < 3; ++ch)
            lin[ch] = pg.full[ch] ? full : empty;
        int r, gr, bl;
        rgb(&r, &gr, &bl, lin[0], lin[1], lin[2]);
        zplot(a, b, c, r, gr, bl);
    }
}

}  // namespace

void pages()
{
    for (int k = 0; k < ncorners; ++k) {
        spine e{};
        corner(k, &e.A, &e.C);
        if (prism == 1) {
            e.X = e.A;
            e.Y = e.C;
        }
        sweep([&](half h, double t, int count, double step) {
            page_row(pagetab[k], e, h, t, count, step);
        });
    }
}

// Hue pages: for each hue corner, the cut of the solid by the half-plane
// through the axis and that corner, as a pair of halves. s runs from the
// axis (s = 0, never sampled) to the outer surface, t from the top or bottom
// level (t = 0) to the middle level (t = 1).
#include "solid/pages.h"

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

void page_colour(const view& v, int k, half h, double s, double t, int* r, int* g, int* bl)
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
    rgb(v.gamma, r, g, bl, lin[0], lin[1], lin[2]);
}

void page_colour(const view& v, const sample& p, int* r, int* g, int* bl)
{
    page_colour(v, p.patch, p.h, p.s, p.t, r, g, bl);
}

namespace {

// Page k's outer edge, through its hue corner.
page_edge corner_edge(bool prism, int k)
{
    double a, c;
    corner(k, &a, &c);
    return edge_through(prism, a, c);
}

}  // namespace

void page_point(const view& v, int k, double s, double t, double* a, double* c)
{
    edge_point(corner_edge(v.prism, k), s, t, 1 - t, a, c);
}

void page_hsl(int k, half h, double s, double t, double* hue, double* sat, double* light)
{
    *hue = 60 * k;
    *sat = s;
    *light = height(h, t);
}

void pages(const view& v, const density& d, const row_sink& plot)
{
    for (int k = 0; k < ncorners; ++k) {
        const page_edge e = corner_edge(v.prism, k);
        sweep(plot, d, page_part, k, [&](const row& r, double s, double* a, double* c) {
            edge_point(e, s, r.t, r.u, a, c);
        });
    }
}

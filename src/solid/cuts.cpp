// The section at one lightness and the page of one hue.
#include "solid/cuts.h"

#include <cmath>

#include "raster/rgb.h"
#include "solid/hexagon.h"

namespace {

// The section's radius as a share of r0: the whole hexagon on the prism,
// narrowing to the apexes on the pyramid.
double slice_radius(const view& v)
{
    const double l = slice_level(v);
    return v.prism ? 1 : 1 - std::fabs(2 * l - 1);
}

// The page's outer edge, through the rim point of its hue.
page_edge hue_edge(const view& v)
{
    double a, c;
    rim_point(v.hue_page, &a, &c);
    return edge_through(v.prism, a, c);
}

void colour_of(const view& v, double hue, double sat, double light, int* r, int* g, int* bl)
{
    double lin[3];
    hsl_linear(hue, sat, light, lin);
    rgb(v.gamma, r, g, bl, lin[0], lin[1], lin[2]);
}

}  // namespace

void slice(const view& v, const density& d, const row_sink& plot)
{
    const double b = slice_level(v);
    for (int k = 0; k < ncorners; ++k) {
        const rim_triangle tr = hexagon_triangle(k, slice_radius(v));
        // In Wireframe rings of constant t as well as the fill pass's spokes.
        level(plot, d, slice_part, k, upper, b, d.grid, [&](const row& r, double s, double* a, double* c) {
            triangle_point(tr, s, r.t, a, c);
        });
    }
}

void slice_point(const view& v, int k, double s, double t, double* a, double* c)
{
    triangle_point(hexagon_triangle(k, slice_radius(v)), s, t, a, c);
}

void slice_hsl(const view& v, int k, double s, double t, double* hue, double* sat, double* light)
{
    *hue = 60 * (k + s);
    *sat = t;
    *light = slice_level(v);
}

void slice_colour(const view& v, int k, double s, double t, int* r, int* g, int* bl)
{
    double hue, sat, light;
    slice_hsl(v, k, s, t, &hue, &sat, &light);
    colour_of(v, hue, sat, light, r, g, bl);
}

void hue_page(const view& v, const density& d, const row_sink& plot)
{
    const page_edge e = hue_edge(v);
    sweep(plot, d, hue_page_part, 0, [&](const row& r, double s, double* a, double* c) {
        edge_point(e, s, r.t, r.u, a, c);
    });
}

void hue_page_point(const view& v, double s, double t, double* a, double* c)
{
    edge_point(hue_edge(v), s, t, 1 - t, a, c);
}

void hue_page_hsl(const view& v, half h, double s, double t, double* hue, double* sat, double* light)
{
    *hue = v.hue_page;
    *sat = s;
    *light = height(h, t);
}

void hue_page_colour(const view& v, half h, double s, double t, int* r, int* g, int* bl)
{
    double hue, sat, light;
    hue_page_hsl(v, h, s, t, &hue, &sat, &light);
    colour_of(v, hue, sat, light, r, g, bl);
}

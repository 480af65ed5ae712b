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

// The two rim corners of triangle k of the section.
struct triangle {
    double a1, c1, a2, c2;
};

triangle slice_triangle(const view& v, int k)
{
    const double rho = slice_radius(v);
    triangle tr;
    corner(k, &tr.a1, &tr.c1);
    corner(k + 1, &tr.a2, &tr.c2);
    tr.a1 *= rho;
    tr.c1 *= rho;
    tr.a2 *= rho;
    tr.c2 *= rho;
    return tr;
}

inline void triangle_point(const triangle& tr, double s, double t, double* a, double* c)
{
    *a = t * ((1 - s) * tr.a1 + s * tr.a2);
    *c = t * ((1 - s) * tr.c1 + s * tr.c2);
}

// The page's outer edge: the rim point (A, C) of its hue, and where the
// edge meets the top and bottom levels, (X, Y): the rim point itself on the
// prism, the axis on the pyramid.
struct outer {
    double A, C, X, Y;
};

outer page_outer(const view& v)
{
    const double sixth = v.hue_page / 60.0;
    const int k = static_cast<int>(sixth);
    const double f = sixth - k;
    double a1, c1, a2, c2;
    corner(k, &a1, &c1);
    corner(k + 1, &a2, &c2);
    outer o{};
    o.A = (1 - f) * a1 + f * a2;
    o.C = (1 - f) * c1 + f * c2;
    if (v.prism) {
        o.X = o.A;
        o.Y = o.C;
    }
    return o;
}

inline void outer_point(const outer& o, double s, double t, double u, double* a, double* c)
{
    const double p = t * s;
    const double q = u * s;
    *a = o.A * p + o.X * q;
    *c = o.C * p + o.Y * q;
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
        const triangle tr = slice_triangle(v, k);
        const auto point = [&](const row& r, double s, double* a, double* c) { triangle_point(tr, s, r.t, a, c); };
        fill(plot, d, slice_part, k, upper, b, point);
        if (!d.grid)
            continue;
        // Wireframe: rings of constant t as well as the fill pass's spokes.
        row r;
        r.kind = slice_part;
        r.patch = k;
        r.h = upper;
        for (int n = 0; n <= d.nsamp; ++n)
            take_row(plot, r, true, n, n * d.dsamp, b, d.nrows, d.rowstep, point);
    }
}

void slice_point(const view& v, int k, double s, double t, double* a, double* c)
{
    triangle_point(slice_triangle(v, k), s, t, a, c);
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
    const outer o = page_outer(v);
    sweep(plot, d, hue_page_part, 0, [&](const row& r, double s, double* a, double* c) {
        outer_point(o, s, r.t, r.u, a, c);
    });
}

void hue_page_point(const view& v, double s, double t, double* a, double* c)
{
    outer_point(page_outer(v), s, t, 1 - t, a, c);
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

// The solid's parts in one table, and the parts each view shows.
#include "solid/solid.h"

#include <cmath>

#include "solid/caps.h"
#include "solid/cuts.h"
#include "solid/hexagon.h"
#include "solid/pages.h"
#include "solid/shell.h"

// Each colour is the part's own function of a sample, so that a winning
// pixel's colour is one call.
constexpr part_ops part_table[nparts] = {
    // shell_part
    {shell,
     [](const view& v, const sample& p, double* a, double* b, double* c) {
         face_point(v, p.patch, p.s, p.t, a, c);
         *b = height(p.h, p.t);
     },
     face_colour,
     [](const view&, const sample& p, double* hue, double* sat, double* light) {
         // The view goes unused because a face's colour is the same on both forms; patch 1 at s =
         // 0.25 gives hue 60 * 1.25 = 75.
         face_hsl(p.patch, p.h, p.s, p.t, hue, sat, light);
     }},
    // page_part
    {pages,
     [](const view& v, const sample& p, double* a, double* b, double* c) {
         page_point(v, p.patch, p.s, p.t, a, c);
         *b = height(p.h, p.t);
     },
     page_colour,
     [](const view&, const sample& p, double* hue, double* sat, double* light) {
         page_hsl(p.patch, p.h, p.s, p.t, hue, sat, light);
     }},
    // cap_part
    {[](const view&, const density& d, const row_sink& plot) { caps(d, plot); },
     [](const view&, const sample& p, double* a, double* b, double* c) {
         cap_point(p.patch, p.s, p.t, a, c);
         *b = cap_level(p.h);
     },
     cap_colour,
     [](const view&, const sample& p, double* hue, double* sat, double* light) { cap_hsl(p.h, hue, sat, light); }},
    // slice_part
    {slice,
     [](const view& v, const sample& p, double* a, double* b, double* c) {
         // Only the horizontal place varies: the whole section lies at one height, so p.h plays no
         // part.
         slice_point(v, p.patch, p.s, p.t, a, c);
         *b = slice_level(v);
     },
     [](const view& v, const sample& p, int* r, int* g, int* bl) { slice_colour(v, p.patch, p.s, p.t, r, g, bl); },
     [](const view& v, const sample& p, double* hue, double* sat, double* light) {
         slice_hsl(v, p.patch, p.s, p.t, hue, sat, light);
     }},
    // hue_page_part
    {hue_page,
     [](const view& v, const sample& p, double* a, double* b, double* c) {
         // There is a single page, swept as patch 0, so p.patch is not passed on.
         hue_page_point(v, p.s, p.t, a, c);
         *b = height(p.h, p.t);
     },
     [](const view& v, const sample& p, int* r, int* g, int* bl) { hue_page_colour(v, p.h, p.s, p.t, r, g, bl); },
     [](const view& v, const sample& p, double* hue, double* sat, double* light) {
         hue_page_hsl(v, p.h, p.s, p.t, hue, sat, light);
     }},
};

// Sweeps through the part table in a fixed order: one hue's page, or else the six pages or the
// shell with its caps, and last the section. The height limit goes on a copy of the sink, so the
// caller's plot stays as it was.
void solid(const frame& f, const row_sink& plot)
{
    const view& v = f.v;
    const density& d = f.d;
    // With a slice, the solid up to its lightness.
    row_sink kept = plot;
    if (v.slice >= 0)
        kept.top = slice_level(v);
    if (v.hue_page >= 0) {
        ops(hue_page_part).sweep(v, d, kept);
    } else {
        ops(v.tree ? page_part : shell_part).sweep(v, d, kept);
        if (v.surface && v.prism && !v.tree)
            ops(cap_part).sweep(v, d, kept);
    }
    // The section gets the caller's own plot, without the limit set on kept.
    if (v.slice >= 0)
        ops(slice_part).sweep(v, d, plot);
}

// The tests run from the strongest rule down: the slice first, then the axis, then whichever part
// the view sweeps. At slice 50, l = 0.7 is cut and l = 0.5 drawn, while l = 0.3 falls through to
// the later rules.
placing placing_of(const view& v, double h, double s, double l)
{
    constexpr double eps = 1e-9;
    if (v.slice >= 0) {
        const double level = slice_level(v);
        if (l > level + eps)
            return placing::cut;  // taken away with the solid above the section
        if (l > level - eps)
            return placing::drawn;  // on the section
    }
    h = std::fmod(h, 360.0);
    // fmod keeps the sign of h, so -30 stays -30 and becomes 330 here.
    if (h < 0)
        h += 360;
    const bool grey = s < eps, full = s > 1 - eps;
    const bool end = l < eps || l > 1 - eps;  // black or white
    // On the pyramid every colour of lightness 0 or 1 lies at its apex.
    const bool apex = end && !v.prism;
    if (!v.surface && grey)
        return placing::drawn;  // on the lightness axis
    if (v.hue_page >= 0) {
        const double off = std::fabs(h - v.hue_page);
        // Hues meet at 360: a hue just under 360 is almost 360 away from page 0, yet lies on it.
        const bool on_page = off < eps || off > 360 - eps;
        return on_page || grey || apex ? placing::drawn : placing::cut;
    }
    if (v.tree) {
        // The pages stand at the corners' hues and meet at the axis.
        const double f = h / 60 - std::floor(h / 60);
        // A hue a hair below a corner has a fraction near 1, not 0, so both ends count as that
        // corner.
        const bool page = f < eps || f > 1 - eps;
        return page || grey || apex ? placing::drawn : placing::inside;
    }
    const bool capped = v.surface && v.prism;
    // White at half saturation is drawn on a capped prism, but is inside in Wireframe, where no
    // caps are swept.
    return full || apex || (end && capped) ? placing::drawn : placing::inside;
}

// Returns how many colours were written; out needs room for 20: 2 on the axis, 6 corners at 2
// levels, and 6 for the section. Duplicates are kept.
int outline_colours(const view& v, hsl_colour* out)
{
    const double top = v.slice >= 0 ? slice_level(v) : 1;
    int n = 0;
    out[n++] = {0, 0, 0};
    out[n++] = {0, 0, top};
    // The outline's widest low level: the prism's base, or the pyramid's middle, which a slice at
    // 30 leaves out since 0.5 > 0.3.
    const double levels[] = {v.prism ? 0 : 0.5, top};
    const auto rim = [&](double hue) {
        for (double l : levels)
            if (l <= top)
                out[n++] = {hue, 1, l};
    };
    if (v.hue_page >= 0)
        rim(v.hue_page);
    else
        for (int k = 0; k < ncorners; ++k)
            rim(60.0 * k);
    if (v.slice >= 0)
        for (int k = 0; k < ncorners; ++k)
            out[n++] = {60.0 * k, 1, top};
    return n;
}

void sample_point(const view& v, const sample& p, double* a, double* b, double* c)
{
    ops(p.kind).point(v, p, a, b, c);
}

void sample_hsl(const view& v, const sample& p, double* hue, double* sat, double* light)
{
    ops(p.kind).hsl(v, p, hue, sat, light);
}

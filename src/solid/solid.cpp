// The solid's parts in one table, and the parts each view shows.
#include "solid/solid.h"

#include "solid/caps.h"
#include "solid/cuts.h"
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
         hue_page_point(v, p.s, p.t, a, c);
         *b = height(p.h, p.t);
     },
     [](const view& v, const sample& p, int* r, int* g, int* bl) { hue_page_colour(v, p.h, p.s, p.t, r, g, bl); },
     [](const view& v, const sample& p, double* hue, double* sat, double* light) {
         hue_page_hsl(v, p.h, p.s, p.t, hue, sat, light);
     }},
};

void solid(const frame& f, const row_sink& plot)
{
    const view& v = f.v;
    const density& d = f.d;
    // With a slice, the solid up to its lightness.
    const row_sink kept = v.slice < 0 ? plot : row_sink{plot.take, plot.to, slice_level(v)};
    if (v.hue_page >= 0) {
        ops(hue_page_part).sweep(v, d, kept);
    } else {
        ops(v.tree ? page_part : shell_part).sweep(v, d, kept);
        if (v.surface && v.prism && !v.tree)
            ops(cap_part).sweep(v, d, kept);
    }
    if (v.slice >= 0)
        ops(slice_part).sweep(v, d, plot);
}

void sample_point(const view& v, const sample& p, double* a, double* b, double* c)
{
    ops(p.kind).point(v, p, a, b, c);
}

void sample_hsl(const view& v, const sample& p, double* hue, double* sat, double* light)
{
    ops(p.kind).hsl(v, p, hue, sat, light);
}

// The solid: the parts the view shows, swept in drawing order, and what any
// sample of them is, from one table of the parts' operations.
#pragma once

#include "app/view.h"
#include "raster/lens.h"
#include "solid/sweep.h"

// The operations of one part of the solid (the shell's faces, the pages,
// the caps), each for one of its samples.
struct part_ops {
    // Sweeps all of the part's patches in the view's form.
    void (*sweep)(const view& v, const density& d, const row_sink& plot);
    // The sample's model point (a, b, c), exactly as its sweep placed it.
    void (*point)(const view& v, const sample& p, double* a, double* b, double* c);
    // Its display colour, linear or through the view's gamma curve.
    void (*colour)(const view& v, const sample& p, int* r, int* g, int* bl);
    // The HSL colour it stands for: hue in degrees, saturation and
    // lightness in [0, 1].
    void (*hsl)(const view& v, const sample& p, double* hue, double* sat, double* light);
};

// The parts' operations, by part.
extern const part_ops part_table[nparts];

// The operations of part kind. A kind outside the five (a tag's three kind
// bits could name more) gets the caps', so that a colour is always set.
inline const part_ops& ops(part kind)
{
    return part_table[kind >= 0 && kind < nparts ? kind : cap_part];
}

// Sweeps the parts the view shows, handing each row to plot: the shell or
// the six pages, then in Surface mode the prism's caps under its shell; the
// one page of the view's hue in place of all of them where the view has
// one. With a slice, only the rows at or below its lightness, and then the
// section there.
void solid(const view& v, const density& d, const row_sink& plot);

// What any sample of the solid is, by its part's operations. Its colour is
// the one the frame draws: its part's display colour, then through the
// view's lens, if one is on.
void sample_point(const view& v, const sample& p, double* a, double* b, double* c);
inline void sample_colour(const view& v, const sample& p, int* r, int* g, int* bl)
{
    ops(p.kind).colour(v, p, r, g, bl);
    if (v.lens != lens_kind::colours)
        through_lens(v.lens, r, g, bl);
}
void sample_hsl(const view& v, const sample& p, double* hue, double* sat, double* light);

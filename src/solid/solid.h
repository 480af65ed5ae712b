// The solid: the parts the view shows, swept in drawing order, and what any
// sample of them is, from one table of the parts' operations.
#pragma once

#include "frame/frame.h"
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
void solid(const frame& f, const row_sink& plot);

// Where a colour's place lies against what the view draws, by the rule that
// solid follows:
//   drawn   on a part the view draws: the shell's faces (saturation 1), the
//           pyramid's apexes, the prism's caps (Surface, Solid), a page of
//           the Tree or the lightness axis that all pages share, the
//           lightness axis (Wireframe), the section at the slice's
//           lightness, the one hue page with its axis
//   cut     where a cut took the solid away: above the slice's lightness,
//           off the one hue page that the view shows in place of the solid
//   inside  inside the solid, on none of the parts it draws
enum class placing { drawn, cut, inside };

// The placing of the colour of hue h degrees (any, taken modulo 360),
// saturation s and lightness l (both in [0, 1]) in view v; a value within
// 1e-9 of a part's counts as on it, so the colour at exactly the slice's
// lightness lies on the section.
placing placing_of(const view& v, double h, double s, double l);

// A colour: hue in degrees, saturation and lightness in [0, 1].
struct hsl_colour {
    double h, s, l;
};

// The most colours outline_colours gives.
inline constexpr int max_outline = 20;

// The colours at the corners of what view v draws, whose places span its
// outline in the picture: the lightness axis's ends (black, and white or
// the slice's lightness), the rim corners of each hue drawn (the six
// corners', or the hue page's alone) at the middle level (the prism: the
// bottom) and at the top, those above the slice left out, and with a slice
// its section's six corners. Writes them to out (room for max_outline) and
// returns their count.
int outline_colours(const view& v, hsl_colour* out);

// What any sample of the solid is, by its part's operations. Its colour is
// the one the frame draws: its part's display colour, then through the
// view's lens, if one is on.
// part_colour is its part's display colour alone, as drawn where no lens
// is on.
void sample_point(const view& v, const sample& p, double* a, double* b, double* c);
inline void part_colour(const view& v, const sample& p, int* r, int* g, int* bl)
{
    ops(p.kind).colour(v, p, r, g, bl);
}
inline void sample_colour(const view& v, const sample& p, int* r, int* g, int* bl)
{
    part_colour(v, p, r, g, bl);
    if (v.lens != lens_kind::colours)
        through_lens(v.lens, r, g, bl);
}
void sample_hsl(const view& v, const sample& p, double* hue, double* sat, double* light);

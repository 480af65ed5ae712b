// Where a colour lies: its place, the view's placing of it, and the depth
// buffer's winner at its pixel.
#include "solid/locate.h"

#include <cmath>

#include "raster/proj.h"
#include "raster/target.h"
#include "solid/lightness.h"
#include "solid/shell.h"
#include "solid/solid.h"
#include "solid/tag.h"

located locate_place(const frame& f, double h, double s, double l)
{
    double a, b, c;
    colour_point(f.v, h, s, l, &a, &b, &c);
    located out{};
    proj(f.pr, &out.x, &out.y, a, b, c);
    out.depth = getz(f.pr, a, b, c);
    const placing where = placing_of(f.v, h, s, l);
    out.drawn = where == placing::drawn;
    out.seen = where == placing::inside ? sight::inside : sight::in_view;
    return out;
}

located locate(const frame& f, const depth_buffer& z, const std::uint32_t* record, double h, double s, double l)
{
    located out = locate_place(f, h, s, l);
    if (out.seen == sight::inside || !z.inside(out.x, out.y))
        return out;
    // Narrowing to float moves a stored depth by at most this much.
    constexpr double margin = 1e-6;
    if (z.depth(out.x, out.y) <= out.depth + margin)
        return out;
    // What won the pixel, and how far it lies from the colour's place, in
    // pixels: samples of the colour's own patch that fall on its pixel are
    // nearer by up to a pixel's slope, and do not hide it.
    double a, b, c;
    colour_point(f.v, h, s, l, &a, &b, &c);
    double wa = 0, wb = 0, wc = 0;
    const std::uint32_t tag = z.tag(out.x, out.y);
    const std::uint32_t what = record ? record[out.y * f.p.width + out.x] : drawn::background;
    if (tag != 0)
        sample_point(f.v, untag(tag, f.d), &wa, &wb, &wc);
    else if (what >= drawn::axis && !is_sample(what))
        wb = axis_lightness(f.p, static_cast<int>(what - drawn::axis));
    const double d = std::sqrt((wa - a) * (wa - a) + (wb - b) * (wb - b) + (wc - c) * (wc - c)) * f.pr.scale;
    constexpr double apart = 3;
    if (d > apart)
        out.seen = sight::hidden;
    return out;
}

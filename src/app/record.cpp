// The frame's record and its reading.
#include "app/record.h"

#include "raster/target.h"
#include "solid/lightness.h"
#include "solid/solid.h"
#include "solid/tag.h"

// Keeps a code per pixel beside the frame it belongs to, so that a pixel can be turned back into
// the sample and colour it shows. start comes before a frame's points are noted, since note_text
// and the readers take row width and bounds from shown_. pixel and place first ask current whether
// the depth buffer still fits that frame.
frame_record::frame_record(int width, int height)
    : cells_(static_cast<std::size_t>(width) * height, drawn::background),
      shown_(frame_of(start_view(), fitted_picture(width, height)))
{
}

std::uint32_t* frame_record::start(const frame& f)
{
    const std::size_t n = static_cast<std::size_t>(f.p.width) * f.p.height;
    // Growing may move the cells, so a pointer returned by an earlier start must not be kept.
    if (n > cells_.size())
        cells_.resize(n);
    shown_ = f;
    return cells_.data();
}

void frame_record::note_text(void* record, int x, int y)
{
    frame_record& r = *static_cast<frame_record*>(record);
    // Without the bounds test, x = width would mark the first pixel of the next row.
    if (x >= 0 && x < r.shown_.p.width && y >= 0 && y < r.shown_.p.height)
        r.cells_[static_cast<std::size_t>(y) * r.shown_.p.width + x] = drawn::text;
}

bool frame_record::current(const depth_buffer& z) const
{
    // Equal size is the whole test; the buffer's contents are not looked at.
    return z.width() == shown_.p.width && z.height() == shown_.p.height;
}

pixel_shown frame_record::pixel(const depth_buffer& z, int x, int y) const
{
    // Fields that the pixel's kind does not set stay 0.
    pixel_shown out{};
    const picture& p = shown_.p;
    if (!current(z) || x < 0 || x >= p.width || y < 0 || y >= p.height) {
        out.what = pixel_shown::outside;
        return out;
    }
    const std::uint32_t what = cells_[static_cast<std::size_t>(y) * p.width + x];
    // The range tests have no upper bound, so their order matters: each relies on the branches
    // before it. A code of drawn::axis + 3 gives index 3.
    if (is_sample(what)) {
        const sample s = untag(what, shown_.d);
        out.what = pixel_shown::solid;
        out.index = s.kind;
        out.patch = s.patch;
        out.half = s.h;
        out.s = s.s;
        out.t = s.t;
        sample_hsl(shown_.v, s, &out.hue, &out.sat, &out.light);
    } else if (what >= drawn::axis) {
        out.what = pixel_shown::axis;
        out.index = static_cast<int>(what - drawn::axis);
        out.light = axis_lightness(p, out.index);
    } else if (what == drawn::label) {
        out.what = pixel_shown::label;
    } else if (what >= drawn::spoke) {
        out.what = pixel_shown::spoke;
        out.index = static_cast<int>(what - drawn::spoke);
    } else {
        out.what = what == drawn::text ? pixel_shown::text : pixel_shown::background;
    }
    return out;
}

located frame_record::place(const depth_buffer& z, double h, double s, double l) const
{
    if (current(z))
        return locate(shown_, z, cells_.data(), h, s, l);
    // Only the colour's place and placing; no buffer to look into.
    located out = locate_place(shown_, h, s, l);
    if (out.seen != sight::inside)
        out.seen = sight::hidden;
    return out;
}

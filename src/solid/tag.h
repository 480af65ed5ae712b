// Sample tags: a sample named in 32 bits, so that the depth buffer can keep
// each pixel's winner and its colour be worked out once the frame's samples
// are all plotted.
#pragma once

#include <cstdint>

#include "raster/zbuf.h"
#include "solid/sweep.h"

// What a tag holds: the row's part, patch, half, pass and counter, and the
// sample's counter j in the row.
struct tag_fields {
    part kind;
    int patch;
    half h;
    bool grid;
    int n;
    int j;
};

// A field's place in the tag: its lowest bit and its width.
struct tag_field {
    int shift, width;
};

// The layout, low bits first. The sample counter takes the low bits, which
// plot_row fills in; the top bit is set in every tag, so that no tag is 0,
// which marks a pixel nothing has won.
inline constexpr tag_field sample_bits{0, 11};
inline constexpr tag_field row_bits{11, 11};
inline constexpr tag_field grid_bit{22, 1};
inline constexpr tag_field half_bit{23, 1};
inline constexpr tag_field patch_bits{24, 3};
inline constexpr tag_field part_bits{27, 3};
inline constexpr std::uint32_t nonzero_bit = 1u << 31;
static_assert(zrow_max < 1 << sample_bits.width && zrow_max < 1 << row_bits.width, "counters fit their fields");

// The tag of row r's samples, the sample counter left 0.
std::uint32_t row_tag(const row& r);

// The fields of a tag.
inline tag_fields tag_parts(std::uint32_t tag)
{
    const auto get = [tag](tag_field f) { return static_cast<int>(tag >> f.shift & ((1u << f.width) - 1)); };
    return {static_cast<part>(get(part_bits)), get(patch_bits), static_cast<half>(get(half_bit)),
            get(grid_bit) != 0, get(row_bits), get(sample_bits)};
}

// Whether a pixel's record or winner is a sample of the solid.
inline bool is_sample(std::uint32_t what)
{
    return (what & nonzero_bit) != 0;
}

// The sample a tag names, from a frame sampled at density d, with s and t
// formed exactly as the sweep formed them. Inline: the flush of a frame
// reads every winner's tag.
inline sample untag(std::uint32_t tag, const density& d)
{
    const tag_fields f = tag_parts(tag);
    sample p;
    p.kind = f.kind;
    p.patch = f.patch;
    p.h = f.h;
    // The same products as in fill and sweep.
    p.t = f.grid ? f.n * d.dsamp : f.n * d.rowstep;
    p.s = f.grid ? f.j * d.rowstep : f.j * d.dsamp;
    return p;
}

// Sample tags: the fields packed into 32 bits and read back.
#include "solid/tag.h"

namespace {

std::uint32_t put(tag_field f, int value)
{
    return static_cast<std::uint32_t>(value) << f.shift;
}

int get(std::uint32_t tag, tag_field f)
{
    return static_cast<int>(tag >> f.shift & ((1u << f.width) - 1));
}

}  // namespace

std::uint32_t row_tag(const row& r)
{
    return nonzero_bit | put(part_bits, r.kind) | put(patch_bits, r.patch) | put(half_bit, r.h) |
           put(grid_bit, r.grid) | put(row_bits, r.n);
}

tag_fields tag_parts(std::uint32_t tag)
{
    return {static_cast<part>(get(tag, part_bits)), get(tag, patch_bits), static_cast<half>(get(tag, half_bit)),
            get(tag, grid_bit) != 0, get(tag, row_bits), get(tag, sample_bits)};
}

sample untag(std::uint32_t tag, const density& d)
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

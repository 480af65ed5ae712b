// Sample tags: a row's fields packed into 32 bits.
#include "solid/tag.h"

namespace {

std::uint32_t put(tag_field f, int value)
{
    return static_cast<std::uint32_t>(value) << f.shift;
}

}  // namespace

std::uint32_t row_tag(const row& r)
{
    return nonzero_bit | put(part_bits, r.kind) | put(patch_bits, r.patch) | put(half_bit, r.h) |
           put(grid_bit, r.grid) | put(row_bits, r.n);
}

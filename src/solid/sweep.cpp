// Sampling density and sample tags back to the samples they name.
#include "solid/sweep.h"

int nsamp;
double dsamp;

sample untag(std::uint32_t tag)
{
    const int j = static_cast<int>(tag & 0x1ff);
    const int n = static_cast<int>(tag >> 9 & 0x1ff);
    const bool grid = tag >> 18 & 1;
    sample p;
    p.kind = static_cast<part>(tag >> 23 & 3);
    p.patch = static_cast<int>(tag >> 20 & 7);
    p.h = static_cast<half>(tag >> 19 & 1);
    // The same products as in fill and sweep.
    p.t = grid ? n * dsamp : n * rowstep;
    p.s = grid ? j * rowstep : j * dsamp;
    return p;
}

// The prism's caps: a white hexagon closing the top and a black one closing
// the bottom, in fixed colours that ignore the gamma curve.
#pragma once

#include "solid/sweep.h"

// Sweeps the top cap's six triangles, then the bottom cap's, handing their
// samples on as emit says (keep_winners or a sample_fn, see sweep.h). The
// frame calls it only after the prism's shell in Surface mode, inside the
// solid's block of points.
template <class Emit>
void caps(Emit emit);

// Display grey of the top (upper) or bottom (lower) cap: 255 or 0.
int cap_grey(half h);

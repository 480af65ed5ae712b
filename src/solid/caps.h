// The prism's caps: a white hexagon closing the top and a black one closing
// the bottom, in fixed colours that ignore the gamma curve.
#pragma once

#include "solid/sweep.h"

// Sweeps the top cap's six triangles, then the bottom cap's, handing each
// row of samples to plot. The frame calls it only after the prism's shell in
// Surface mode, inside the solid's block of points.
void caps(row_fn plot);

// Display grey of the top (upper) or bottom (lower) cap: 255 or 0.
// Height of the top (upper) or bottom (lower) cap: 1 or 0.
double cap_level(half h);

// Horizontal place (a, c) of triangle k's sample (s, t), as the fill pass
// places it.
void cap_point(int k, double s, double t, double* a, double* c);

int cap_grey(half h);

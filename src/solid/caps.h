// The prism's caps: a white hexagon closing the top and a black one closing
// the bottom, in fixed colours that ignore the gamma curve.
#pragma once

#include "solid/sweep.h"

// Sweeps the top cap's six triangles, then the bottom cap's, handing each
// row of samples to plot. The solid has them only after the prism's shell
// in Surface mode.
void caps(const density& d, const row_sink& plot);

// Height of the top (upper) or bottom (lower) cap: 1 or 0.
double cap_level(half h);

// Horizontal place (a, c) of triangle k's sample (s, t), as the fill pass
// places it.
void cap_point(int k, double s, double t, double* a, double* c);

// Display grey of the top (upper) or bottom (lower) cap: 255 or 0.
int cap_grey(half h);
// The display colour of the caps' sample p: its cap's grey.
void cap_colour(const view& v, const sample& p, int* r, int* g, int* bl);

// The HSL colour of the top or bottom cap: white or black (hue and
// saturation 0).
void cap_hsl(half h, double* hue, double* sat, double* light);

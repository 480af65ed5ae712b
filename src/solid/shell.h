// The outer shell of the solid: the six side faces of the double hexagonal
// pyramid or of the hexagonal prism, each cut at the middle level into an
// upper and a lower half, every sample in its HSL colour at saturation 1.
#pragma once

#include "solid/sweep.h"

// Sweeps the six faces, red-yellow first, handing each row of samples to
// plot. Called by the frame inside its block of points.
void shell(row_fn plot);

// Display colour of face k's sample (s, t) on half h: hue 60 * (k + s)
// degrees, saturation 1, lightness the sample's height. The same on the
// pyramid and the prism.
// Horizontal place (a, c) of face k's sample (s, t), as the sweep places
// it; its height is that of its half at t.
void face_point(int k, double s, double t, double* a, double* c);

void face_colour(int k, half h, double s, double t, int* r, int* g, int* bl);

// The outer shell of the solid: the six side faces of the double hexagonal
// pyramid or of the hexagonal prism, each cut at the middle level into an
// upper and a lower half, every sample in its HSL colour at saturation 1.
#pragma once

#include "solid/sweep.h"

// Sweeps the six faces of the view's form, red-yellow first, handing each
// row of samples to plot.
void shell(const view& v, const density& d, const row_sink& plot);

// Horizontal place (a, c) of face k's sample (s, t) in the view's form, as
// the sweep places it; its height is that of its half at t.
void face_point(const view& v, int k, double s, double t, double* a, double* c);

// Display colour of face k's sample (s, t) on half h, linear or through the
// view's gamma curve: the colour of face_hsl. The same on the pyramid and
// the prism.
void face_colour(const view& v, int k, half h, double s, double t, int* r, int* g, int* bl);
// The same for the shell's sample p.
void face_colour(const view& v, const sample& p, int* r, int* g, int* bl);

// The place (a, b, c) of the colour of hue h degrees (any, taken modulo
// 360), saturation s and lightness l (both in [0, 1]) in the view's form:
// s of the way from the lightness axis at height b = l out to the shell's
// point of hue h there. That point lies on face k = floor(h / 60) at
// (h / 60 - k, t), t = 2 l below the middle level and 2 (1 - l) above, as
// the face's samples are placed: the pyramid narrows to its apexes, the
// prism stands straight.
void colour_point(const view& v, double h, double s, double l, double* a, double* b, double* c);

// The HSL colour face k's sample (s, t) on half h stands for: hue
// 60 * (k + s) degrees, saturation 1, lightness the sample's height.
void face_hsl(int k, half h, double s, double t, double* hue, double* sat, double* light);

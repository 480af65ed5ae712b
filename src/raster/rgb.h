// Linear colours to display values, linearly or through the gamma curve.
#pragma once

// The gamma curve of one linear value v: 0 for v <= 0, a straight piece up
// to v = 0.00174, then a rational term times sqrt(v). Rises over (0, 1] and
// stays just below full: v = 1 gives 254. Results above 255 are limited.
int gamma_level(double v);

// The display values 0..255 of the linear colour (lr, lg, lb), each channel
// on its own: with gamma through gamma_level, otherwise v * 255 truncated.
// Values outside 0..255 are limited to it.
void rgb(bool gamma, int* r, int* g, int* b, double lr, double lg, double lb);

// The linear colour (lin[0], lin[1], lin[2]) of hue h (degrees, 0..360),
// saturation s and lightness l (both 0..1) in the HSL model: chroma
// c = (1 - |2l - 1|) s, the hue's sixth taking red, green and blue from
// the largest component l + c / 2 to the smallest l - c / 2.
void hsl_linear(double h, double s, double l, double lin[3]);

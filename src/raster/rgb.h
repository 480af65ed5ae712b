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

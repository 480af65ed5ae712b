// Orthographic projection of model points to pixels, and their depth.
//
// Model space: b is the lightness axis (black point at the origin, white at
// b = 1), a and c span the horizontal plane. Depth grows toward the viewer;
// the origin has depth 0 in every view. Both functions read only the cached
// view angles and the fixed screen mapping, and are written out in full here
// so that the per-sample loops can inline them.
#pragma once

#include "app/view.h"

// Pixel of the model point (a, b, c). Each coordinate is rounded by adding
// 0.5 and truncating toward zero, so halves go to the larger coordinate (for
// every result of -0.5 or more; no drawn point comes near that).
inline void proj(int* x, int* y, double a, double b, double c)
{
    const double u = cp * a - sp * c;
    *x = static_cast<int>((u * scale + ixc) + 0.5);
    const double w = cp * c + sp * a;
    const double v = st * b - w * ct;
    *y = static_cast<int>((iyc - v * scale) + 0.5);
}

// Depth of the model point (a, b, c); greater is nearer the viewer.
inline double getz(double a, double b, double c)
{
    return (c * cp + a * sp) * st + b * ct;
}

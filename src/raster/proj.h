// Orthographic projection of model points to pixels, and their depth.
//
// Depth grows toward the viewer; the origin has depth 0 in every view. The
// projection is a value of the frame (frame/frame.h), made once per frame
// from the view's angles and the picture's mapping; the functions are
// written out in full here so that the per-sample loops can inline them.
#pragma once

#include "frame/frame.h"

// Pixel of the model point (a, b, c). Each coordinate is rounded by adding
// 0.5 and truncating toward zero, so halves go to the larger coordinate (for
// every result of -0.5 or more; no drawn point comes near that).
inline void proj(const projection& pr, int* x, int* y, double a, double b, double c)
{
    const double u = pr.cp * a - pr.sp * c;
    *x = static_cast<int>((u * pr.scale + pr.ixc) + 0.5);
    const double w = pr.cp * c + pr.sp * a;
    const double v = pr.st * b - w * pr.ct;
    *y = static_cast<int>((pr.iyc - v * pr.scale) + 0.5);
}

// Depth of the model point (a, b, c); greater is nearer the viewer.
inline double getz(const projection& pr, double a, double b, double c)
{
    return (c * pr.cp + a * pr.sp) * pr.st + b * pr.ct;
}

// The sRGB transfer functions, written out from their definition (IEC
// 61966-2-1), for the expectations of the lens tests: a display value
// 0..255 to its linear value, and a linear value, limited to [0, 1], to the
// nearest display value.
#pragma once

#include <cmath>

inline double decoded(int c)
{
    const double e = c / 255.0;
    return e <= 0.04045 ? e / 12.92 : std::pow((e + 0.055) / 1.055, 2.4);
}

inline int encoded(double v)
{
    v = v < 0 ? 0 : v > 1 ? 1 : v;
    const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(255 * e));
}

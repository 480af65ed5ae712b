// The hue hexagon: the six hue corners around the lightness axis, in the
// order red, yellow, green, cyan, blue, magenta, which is also the order of
// the spokes, faces, pages and cap triangles.
#pragma once

inline constexpr int ncorners = 6;

// The hexagon's radius in model units: the distance of each corner from the
// lightness axis.
inline constexpr double r0 = 0.5;

// Corner k at radius r0: (a, c) = r0 times the table's factors, with 0.866
// standing in for sqrt(3)/2. k counts round the hexagon, so any k is taken
// modulo 6, negative ones too: 6 is red again, -1 magenta.
void corner(int k, double* a, double* c);

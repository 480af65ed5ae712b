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

// The rim point of hue h degrees (0 <= h < 360): on the edge from corner
// k = floor(h / 60) to corner k + 1, h / 60 - k of the way along it, as the
// shell's faces place their hues.
void rim_point(double h, double* a, double* c);

// Triangle k of the hexagon, from its centre to the rim corners k and k + 1,
// scaled by rho: the caps' at rho 1, a section's at its own radius.
struct rim_triangle {
    double a1, c1, a2, c2;
};

rim_triangle hexagon_triangle(int k, double rho);

// The place (a, c) of the sample (s, t) of a triangle: s of the way along
// its rim edge, scaled by t toward the centre.
inline void triangle_point(const rim_triangle& tr, double s, double t, double* a, double* c)
{
    *a = t * ((1 - s) * tr.a1 + s * tr.a2);
    *c = t * ((1 - s) * tr.c1 + s * tr.c2);
}

// The outer edge of an upright page: its rim point (A, C) at mid height
// and (X, Y), where the edge meets the top and bottom levels: the rim point
// itself on the prism, the axis on the pyramid.
struct page_edge {
    double A, C, X, Y;
};

inline page_edge edge_through(bool prism, double a, double c)
{
    return prism ? page_edge{a, c, a, c} : page_edge{a, c, 0, 0};
}

// The place (a, c) of the sample (s, t) of a page, u = 1 - t: s of the
// way from the axis to the outer edge at this height.
inline void edge_point(const page_edge& e, double s, double t, double u, double* a, double* c)
{
    const double p = t * s;
    const double q = u * s;
    *a = e.A * p + e.X * q;
    *c = e.C * p + e.Y * q;
}

// Surface shell: six faces between neighbouring hue corners, swept in pairs
// of halves. s runs along the hexagon edge from the face's first corner to
// its second, t from the apex or rim (t = 0) to the middle level (t = 1).
#include "solid/shell.h"

#include <cmath>

#include "raster/rgb.h"
#include "solid/hexagon.h"

namespace {

enum channel { red, green, blue };

// A face runs from hue corner k to corner k + 1. One channel is full over
// the whole face, one empty, and one rises or falls with s.
struct face {
    channel full, change, empty;
    bool rising;
};

constexpr face faces[ncorners] = {
    {red, green, blue, true},     // red to yellow
    {green, red, blue, false},    // yellow to green
    {green, blue, red, true},     // green to cyan
    {blue, green, red, false},    // cyan to blue
    {blue, red, green, true},     // blue to magenta
    {red, blue, green, false},    // magenta to red
};

// Corner positions of one face: the hexagon edge (a1, c1)-(a2, c2), and
// the same edge for the prism's rims, all zero for the pyramid's apexes.
struct edge {
    double a1, c1, a2, c2;
    double p1, q1, p2, q2;
};

edge face_edge(bool prism, int k)
{
    edge e{};
    corner(k, &e.a1, &e.c1);
    corner(k + 1, &e.a2, &e.c2);
    if (prism) {
        e.p1 = e.a1;
        e.q1 = e.c1;
        e.p2 = e.a2;
        e.q2 = e.c2;
    }
    return e;
}

// The horizontal place of the sample (s, t) of a face, u = 1 - t: the
// point at s on the hexagon edge scaled by t toward the axis, plus the same
// point on the rims scaled by u (nothing on the pyramid).
inline void edge_point(const edge& e, double s, double t, double u, double* a, double* c)
{
    const double v = 1 - s;
    *a = (e.a1 * v + e.a2 * s) * t + (e.p1 * v + e.p2 * s) * u;
    *c = (e.c1 * v + e.c2 * s) * t + (e.q1 * v + e.q2 * s) * u;
}

}  // namespace

void face_point(const view& v, int k, double s, double t, double* a, double* c)
{
    edge_point(face_edge(v.prism, k), s, t, 1 - t, a, c);
}

void colour_point(const view& v, double h, double s, double l, double* a, double* b, double* c)
{
    h = std::fmod(h, 360.0);
    if (h < 0)
        h += 360;
    const int k = static_cast<int>(h / 60) % ncorners;
    const double t = l >= 0.5 ? 2 * (1 - l) : 2 * l;
    double fa, fc;
    face_point(v, k, h / 60 - k, t, &fa, &fc);
    *a = s * fa;
    *b = l;
    *c = s * fc;
}

void face_colour(const view& vw, int k, half h, double s, double t, int* r, int* g, int* bl)
{
    const face& f = faces[k];
    const double u = 1 - t;
    const double v = 1 - s;
    double lin[3];
    if (h == upper) {
        lin[f.full] = 1;
        lin[f.empty] = u;
        lin[f.change] = f.rising ? (v * u) + s : (s * u) + v;
    } else {
        lin[f.full] = t;
        lin[f.empty] = 0;
        lin[f.change] = f.rising ? s * t : v * t;
    }
    rgb(vw.gamma, r, g, bl, lin[red], lin[green], lin[blue]);
}

void face_colour(const view& v, const sample& p, int* r, int* g, int* bl)
{
    face_colour(v, p.patch, p.h, p.s, p.t, r, g, bl);
}

void face_hsl(int k, half h, double s, double t, double* hue, double* sat, double* light)
{
    *hue = 60 * (k + s);
    *sat = 1;
    *light = height(h, t);
}

void shell(const view& v, const density& d, const row_sink& plot)
{
    for (int k = 0; k < ncorners; ++k) {
        const edge e = face_edge(v.prism, k);
        if (v.prism) {
            // The rims are the hexagon edge itself: edge_point's two points
            // on the edge are one value, worked out once.
            sweep(plot, d, shell_part, k, [&](const row& r, double s, double* a, double* c) {
                const double w = 1 - s;
                const double ea = e.a1 * w + e.a2 * s, ec = e.c1 * w + e.c2 * s;
                *a = ea * r.t + ea * r.u;
                *c = ec * r.t + ec * r.u;
            });
        } else {
            sweep(plot, d, shell_part, k, [&](const row& r, double s, double* a, double* c) {
                edge_point(e, s, r.t, r.u, a, c);
            });
        }
    }
}

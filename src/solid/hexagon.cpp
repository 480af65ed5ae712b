// The hue hexagon's corners.
#include "solid/hexagon.h"

namespace {

struct factor {
    double a, c;
};

constexpr factor corners[ncorners] = {
    {1, 0},          // red
    {0.5, -0.866},   // yellow
    {-0.5, -0.866},  // green
    {-1, 0},         // cyan
    {-0.5, 0.866},   // blue
    {0.5, 0.866},    // magenta
};

}  // namespace

void corner(int k, double* a, double* c)
{
    // k % 6 keeps the sign of k; adding 6 brings -5..-1 into range.
    const factor& f = corners[(k % ncorners + ncorners) % ncorners];
    *a = r0 * f.a;
    *c = r0 * f.c;
}

void rim_point(double h, double* a, double* c)
{
    const double sixth = h / 60.0;
    const int k = static_cast<int>(sixth);
    const double f = sixth - k;
    double a1, c1, a2, c2;
    corner(k, &a1, &c1);
    corner(k + 1, &a2, &c2);
    *a = (1 - f) * a1 + f * a2;
    *c = (1 - f) * c1 + f * c2;
}

rim_triangle hexagon_triangle(int k, double rho)
{
    rim_triangle tr;
    corner(k, &tr.a1, &tr.c1);
    corner(k + 1, &tr.a2, &tr.c2);
    tr.a1 *= rho;
    tr.c1 *= rho;
    tr.a2 *= rho;
    tr.c2 *= rho;
    return tr;
}

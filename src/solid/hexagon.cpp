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

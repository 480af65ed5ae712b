// The cosine and sine of whole degrees, by the C library.
#include "frame/trig.h"

#include <cmath>

double radians(int deg)
{
    return static_cast<double>(deg) * 3.14159265 / 180;
}

void cos_sin(int deg, double* c, double* s)
{
    const double r = radians(deg);
    *c = std::cos(r);
    *s = std::sin(r);
}

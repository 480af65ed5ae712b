// View state: definitions and the angle cache.
#include "app/view.h"

#include <cmath>

double r0;

int surface = 1;
int prism;
int tree;
int axis;
int gammacorr;

int iph;
int ith;
double cp, sp;
double ct, st;

double radians(int deg)
{
    return static_cast<double>(deg) * 3.14159265 / 180;
}

void set_azimuth(int deg)
{
    iph = deg;
    const double r = radians(deg);
    cp = std::cos(r);
    sp = std::sin(r);
}

void set_tilt(int deg)
{
    ith = deg;
    const double r = radians(deg);
    ct = std::cos(r);
    st = std::sin(r);
}

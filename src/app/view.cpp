// View state: definitions and the angle cache.
#include "app/view.h"

#include "app/trig.h"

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

void set_azimuth(int deg)
{
    iph = deg;
    cos_sin(deg, &cp, &sp);
}

void set_tilt(int deg)
{
    ith = deg;
    cos_sin(deg, &ct, &st);
}

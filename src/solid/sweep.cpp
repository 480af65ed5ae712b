// Sampling density.
#include "solid/sweep.h"

int nsamp;
double dsamp;

// The cosine and sine of whole-degree angles, for the view state's cache.
//
// Each build links one definition of cos_sin, chosen by its list of
// sources: the desktop's, in trig.cpp, computes them with the C library;
// the web page's takes the desktop's values from a table of its own, since
// the page's C library rounds some of them differently in the last bit.
#pragma once

// Degrees to radians with the program's own value of pi (deliberately a
// little short of the real one): deg * 3.14159265 / 180, multiplying first.
double radians(int deg);

// The cosine and sine of radians(deg), for deg in 0..359.
void cos_sin(int deg, double* c, double* s);

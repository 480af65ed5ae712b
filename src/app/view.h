// View state: the mode flags, the two view angles with their cached sines
// and cosines, and the fixed mapping of model units to screen pixels.
//
// Only start-up and the key callbacks write it; every drawing stage reads it.
#pragma once

// Screen pixel onto which the model origin (the black point) projects, and
// pixels per model unit. They never change.
inline constexpr int ixc = 500;
inline constexpr int iyc = 440;
inline constexpr double scale = 300;

extern double r0;  // radius of the hue hexagon in model units

extern int surface;    // 1: Surface (dense samples), 0: Wireframe
extern int prism;      // 1: Prism, 0: Pyramid
extern int tree;       // 1: six hue pages, 0: outer shell
extern int axis;       // 1: hue spokes and lightness label shown
extern int gammacorr;  // 1: colours go through the gamma curve

extern int iph;  // azimuth in whole degrees, 0..359
extern int ith;  // tilt in whole degrees, 0..180
extern double cp, sp;  // cosine and sine of the azimuth
extern double ct, st;  // cosine and sine of the tilt

// Set the azimuth or the tilt and recompute that angle's cached cosine and
// sine (cos_sin), and nothing else.
void set_azimuth(int deg);
void set_tilt(int deg);

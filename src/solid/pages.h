// The hue-page tree: six vertical pages of constant hue standing around the
// lightness axis, grey at the axis and fully saturated at the outer surface.
#pragma once

#include "solid/sweep.h"

// Sweeps the six pages, red first, handing each row of samples to plot.
// Called by the frame inside its block of points.
void pages(row_fn plot);

// Display colour of page k's sample (s, t) on half h: the page's hue at
// saturation s and the sample's height as lightness. The same on the
// pyramid and the prism.
// Horizontal place (a, c) of page k's sample (s, t), as the sweep places
// it; its height is that of its half at t.
void page_point(int k, double s, double t, double* a, double* c);

void page_colour(int k, half h, double s, double t, int* r, int* g, int* bl);

// The hue-page tree: six vertical pages of constant hue standing around the
// lightness axis, grey at the axis and fully saturated at the outer surface.
#pragma once

#include "solid/sweep.h"

// Sweeps the six pages of the view's form, red first, handing each row of
// samples to plot.
void pages(const view& v, const density& d, const row_sink& plot);

// Horizontal place (a, c) of page k's sample (s, t) in the view's form, as
// the sweep places it; its height is that of its half at t.
void page_point(const view& v, int k, double s, double t, double* a, double* c);

// Display colour of page k's sample (s, t) on half h, linear or through the
// view's gamma curve: the colour of page_hsl. The same on the pyramid and
// the prism.
void page_colour(const view& v, int k, half h, double s, double t, int* r, int* g, int* bl);
// The same for the pages' sample p.
void page_colour(const view& v, const sample& p, int* r, int* g, int* bl);

// The HSL colour page k's sample (s, t) on half h stands for: the page's
// hue 60 * k degrees, saturation s, lightness the sample's height.
void page_hsl(int k, half h, double s, double t, double* hue, double* sat, double* light);

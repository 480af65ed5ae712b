// The plain procedure: the frame drawn sample by sample, each sample's
// colour worked out and the sample plotted with zplot as it comes. It gives
// the picture and the depth buffer that the program's frame must give, and
// the benchmarks time the two side by side.
#pragma once

#include "solid/sweep.h"

// What the plain procedure does with one sample at the model point
// (a, b, c).
using sample_fn = void (*)(const sample& p, double a, double b, double c);

// Plots the model point (a, b, c) by the depth rule into the program's
// depth buffer in the display colour (r, g, bl), each 0..255: a passing
// sample sets the colour and emits its pixel. A pixel outside the buffer is
// neither tested nor drawn. Must be called inside a block of points. This
// is the plain statement of the rule; the program's frame plots whole rows
// with plot_row instead.
void zplot(double a, double b, double c, int r, int g, int bl);

// The sample's colour by sample_colour, then the sample plotted at
// (a, b, c) with zplot.
void plot_sample(const sample& p, double a, double b, double c);

// The frame as display draws it, but every sample of the solid, in drawing
// order, is handed to each: with plot_sample, the plain procedure. Tests
// hand other functions to look at the samples the frame asks for.
void display_plain(sample_fn each = plot_sample);

// The plain procedure: the frame drawn sample by sample, each sample's
// colour worked out and the sample plotted with zplot as it comes. It gives
// the picture and the depth buffer that the program's frame must give, and
// the benchmarks time the two side by side.
#pragma once

#include "solid/sweep.h"

// What the plain procedure does with one sample at the model point
// (a, b, c).
using sample_fn = void (*)(const sample& p, double a, double b, double c);

// The sample's colour by sample_colour, then the sample plotted at
// (a, b, c) with zplot.
void plot_sample(const sample& p, double a, double b, double c);

// The frame as display draws it, but every sample of the solid, in drawing
// order, is handed to each: with plot_sample, the plain procedure. Tests
// hand other functions to look at the samples the frame asks for.
void display_plain(sample_fn each = plot_sample);

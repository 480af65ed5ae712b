// One frame: the display callback, and the same frame by the plain
// procedure for the tests and benchmarks.
#pragma once

#include "solid/sweep.h"

// Draws a whole frame from scratch, then unregisters the idle callback so
// that nothing more is drawn until the view state changes or the window
// needs repainting. The solid's samples are kept by tag, and each covered
// pixel goes to GL once, in its winner's colour.
void display();

// Display colour of any sample of the solid: its face's, page's or cap's.
void sample_colour(const sample& p, int* r, int* g, int* bl);

// One step of the plain procedure: the sample's colour worked out, then the
// sample plotted at (a, b, c) with zplot.
void plot_sample(const sample& p, double a, double b, double c);

// The same frame as display, but every sample of the solid, in drawing
// order, is handed to each (plot_sample: the plain procedure, which gives
// the same picture and depth buffer). The program never calls it; the tests
// and benchmarks compare the two ways and look at the samples asked for.
void display_plain(sample_fn each);

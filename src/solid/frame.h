// One frame: the display callback, the frame's stages in their order, and
// the colour of any sample of the solid.
#pragma once

#include "solid/sweep.h"

// Draws a whole frame from scratch, then ends the request for it
// (frame_drawn), so that nothing more is drawn until the view state changes
// or the window needs repainting. Each row of the solid is plotted with plot_row, which
// keeps each pixel's winning sample by its tag; each covered pixel then
// goes to GL once, in its winner's colour.
void display();

// The frame as display draws it, but with every row of the solid, in
// drawing order, handed to plot instead of plot_row; the tests' plain
// procedure plots them sample by sample with zplot. After the solid's rows
// the frame hands GL the pixels whose winners were kept, which are none
// where plot kept none.
void frame(row_fn plot);

// Display colour of any sample of the solid: its face's, page's or cap's.
void sample_colour(const sample& p, int* r, int* g, int* bl);

// Model point (a, b, c) of any sample of the solid, exactly as its sweep
// placed it.
void sample_point(const sample& p, double* a, double* b, double* c);

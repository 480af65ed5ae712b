// Line drawer: a run of single-pixel points between two pixels, kept to the
// picture, without depth test.
#pragma once

#include <cstdint>

#include "raster/target.h"

// Draws the line from (x0, y0) to (x1, y1), both ends included, in the
// current colour, as its own block of points handed to t, each noted as
// what. A line wholly to one side of the picture is rejected before any
// library call. Vertical and horizontal lines are cut to the picture;
// slanted lines are walked in full from the end with the smaller major
// coordinate and their off-picture pixels skipped, so swapping the ends
// never changes the pixels. The minor coordinate steps only when the error
// turns negative: at an exact midpoint the line stays on the start's side.
// Must not be called inside a block of points.
void gline(const target& t, std::uint32_t what, int x0, int y0, int x1, int y1);

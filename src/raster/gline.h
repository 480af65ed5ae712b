// Line drawer: a run of single-pixel points between two pixels, kept to the
// 800x600 frame, without depth test.
#pragma once

// Draws the line from (x0, y0) to (x1, y1), both ends included, in the
// current colour, as its own block of points. A line wholly to one side of
// the frame is rejected before any library call. Vertical and horizontal
// lines are cut to the frame; slanted lines are walked in full from the end
// with the smaller major coordinate and their off-frame pixels skipped, so
// swapping the ends never changes the pixels. The minor coordinate steps
// only when the error turns negative: at an exact midpoint the line stays
// on the start's side. Must not be called inside a block of points.
void gline(int x0, int y0, int x1, int y1);

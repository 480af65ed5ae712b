// One frame: its stages in their fixed order, and the display callback that
// draws the program's frame and ends the request for it.
#pragma once

#include "frame/frame.h"
#include "raster/target.h"
#include "raster/zbuf.h"
#include "solid/sweep.h"

// Draws the whole frame f from scratch into GL, its points handed to t: the
// clear, the axes behind the solid, the lightness axis (Wireframe), the
// overlay, the solid in one block of points, the axes in front, the flush.
// Each row of the solid is plotted into z with plot_row, which keeps each
// pixel's winning sample by its tag; each won pixel then goes to t once, in
// its winner's colour. The winners' tags are read by f.d.
void draw_frame(const frame& f, depth_buffer& z, const target& t);

// The same frame, but with every row of the solid, in drawing order, handed
// to plot instead; the tests' plain procedure plots them sample by sample.
// After the solid's rows the pixels won in z go to t, which are none where
// plot kept none.
void draw_frame(const frame& f, depth_buffer& z, const target& t, const row_sink& plot);

// Display callback: the program's frame, then the end of the request for it
// (frame_drawn), so that nothing more is drawn until the view changes or
// the window needs repainting.
void display();

// Text: the key list on the standard error stream and the overlay of key
// lines and view angles in the window's top-left corner.
#pragma once

#include "frame/frame.h"
#include "raster/target.h"

// Draws text as one line of 9x15 bitmap characters whose baseline starts at
// the raster position (x, y). Bytes go to the font unchanged, so 0xB0 is the
// degree sign. An empty text only sets the raster position. Into a
// target's picture the line is drawn by the target's text, in its ink, each
// glyph pixel a block of scale pixels a side.
void render_string(const target& t, int x, int y, const char* text, int scale = 1);

// The five key lines and the readouts of the view's tilt and azimuth, in
// light grey, from the picture's text corner. Where the picture scales its
// text, each glyph pixel is a block of that many pixels a side
// (glPixelZoom), and the lines lie as many times as far apart. A view
// without its text draws nothing here.
void overlay(const frame& f, const target& t);

// Writes the eight-line key list to the standard error stream.
void print_keylist();

// Text: the key list on the standard error stream and the overlay of key
// lines and view angles in the window's top-left corner.
#pragma once

#include "app/view.h"
#include "raster/target.h"

// Draws text as one line of 9x15 bitmap characters whose baseline starts at
// the raster position (x, y). Bytes go to the font unchanged, so 0xB0 is the
// degree sign. An empty text only sets the raster position. A target that
// notes text is told of the line.
void render_string(const target& t, int x, int y, const char* text);

// The five key lines and the readouts of the view's tilt and azimuth, in
// light grey.
void overlay(const view& v, const target& t);

// Writes the eight-line key list to the standard error stream.
void print_keylist();

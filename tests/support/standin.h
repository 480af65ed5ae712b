// The tests' GL and GLUT: softgl, which paints the image, with a watch on
// every call on top of it.
//
// Linked into the test binaries instead of libGL and libglut. It records
// the calls, the points, the text and the callbacks, and fails the running
// test at once when the program breaks the call protocol: a GL call other
// than glColor4f and glVertex2i, or text, inside a block of points; a
// vertex outside one; a nested or unclosed block, or one of anything but
// points; a colour with alpha other than 0; a point size other than 1;
// text in a font other than 9x15, or before any raster position.
#pragma once

#include <string>
#include <vector>

#include "softgl/softgl.h"

namespace standin {

using softgl::height;
using softgl::rgb8;
using softgl::width;

// One emitted vertex and the colour it was drawn in.
struct point {
    int x, y;
    rgb8 colour;
};

// One line of bitmap text: where the raster position was set, the colour it
// took there, and the bytes drawn from it.
struct text {
    int x, y;
    rgb8 colour;
    std::string bytes;
};

// A block of points between glBegin and glEnd.
struct block {
    std::size_t first;  // index of its first point in points()
    std::size_t count;
};

// Thrown by glutMainLoop, so that a test can run the whole start-up and
// look at what it did.
struct main_loop_entered {};

// Forgets every record and resets softgl: the image black, the colour
// white. Callbacks registered earlier stay known.
void reset();

// The calls made since reset, one line each, such as "glBegin(GL_POINTS)";
// glColor4f and glVertex2i inside a block are not listed one by one: see
// points() and blocks().
const std::vector<std::string>& calls();

// Whether points() keeps every vertex (the default); the image is painted
// either way.
void keep_points(bool on);

// Whether anything is recorded at all (the default); off, softgl still
// paints its image and the protocol is still checked (but for text before
// any raster position, which needs the record), and nothing is allocated.
void record(bool on);
const std::vector<point>& points();
const std::vector<block>& blocks();
const std::vector<text>& texts();

// softgl's picture, its 8-bit colour values, what was registered with GLUT
// and the redisplays asked for (softgl.h).
using softgl::callbacks;
using softgl::glut_init_args;
using softgl::image;
using softgl::init_args;
using softgl::pixel;
using softgl::redisplays;
using softgl::registered;
using softgl::set_screen;
using softgl::set_size;
using softgl::image_width;
using softgl::image_height;
using softgl::to8;

// Fails the running test if a block of points is still open.
void expect_closed(const char* where);

}  // namespace standin

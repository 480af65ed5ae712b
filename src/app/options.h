// Window options: the window the program asks for, and the -geometry
// option of the command line, found and read as freeglut finds it, with
// the window requested again where freeglut takes the option wrongly.
#pragma once

// The window as the program asks for it.
inline constexpr int start_x = 100, start_y = 100;
inline constexpr int start_width = 800, start_height = 600;

// The parts of a window geometry string, "WIDTHxHEIGHT+X+Y" with any part
// left out, that the string gives. An offset from the right or bottom
// counts from that edge of the screen to the same edge of the window, so
// "-0-0" puts the window in the bottom right corner.
struct geometry {
    bool has_width, has_height, has_x, has_y;
    unsigned width, height;
    int x, y;
    bool from_right, from_bottom;
};

// Reads a geometry string as the window system does. The desktop program
// supplies its own parser with Xlib's rules (app/geometry.h); a build
// without a reader has no window options.
using geometry_reader = geometry (*)(const char* text);

// The value of the last -geometry option, found as glutInit finds it:
// -display and -geometry take the argument after them. Null if none.
const char* geometry_option(int argc, char** argv);

// After glutInit, requests the window again where freeglut took it wrongly
// from the option g: a size the option leaves out keeps 800x600, a width or
// height is kept between 1 pixel and the screen's size, offsets from the
// right or bottom count with that size, and a place that would leave the
// window wholly off the screen puts it against the edge it lies beyond,
// all on the screen where it fits. (freeglut takes a width and a height
// from every geometry, given or not, limits neither to the screen, counts
// offsets from the right and bottom with them, and hands X any offset, which
// X's 16-bit coordinates wrap; a size beyond the screen opens a window that
// the GL cannot draw.) Where freeglut took a given size that the screen
// holds and a place with part of the window on the screen, its request
// stands, negative offsets and all.
void correct_window(const geometry& g);

// Helpers for tests that drive the program through the stand-in.
#pragma once

#include <string>

#include "standin.h"

// The key list the program writes to the standard error stream at
// start-up, byte for byte.
inline constexpr char keylist[] =
    "HSL color model\n"
    "[arrows]: change viewpoint\n"
    "[W/S]: Wireframe/Surface\n"
    "[P]:   Pyramid/Prism\n"
    "[T]:   Tree/Solid\n"
    "[A]:   show/hide Axes\n"
    "[1/0]: gamma correction ON/OFF\n"
    "[ESC]: quit\n";

// Puts the view state back to what the program starts with: Surface,
// Pyramid, Solid, no axes, no gamma curve, tilt 75, azimuth 0.
void default_view();

// Sets the view state from a form name and angles. form is a string of
// letters: 'w' Wireframe (else Surface), 'p' Prism, 't' Tree, 'a' axes,
// 'g' gamma curve; e.g. "wpa".
void set_view(const std::string& form, int tilt, int azimuth);

// Runs the program's whole start-up through the stand-in, as "hslview"
// with no arguments, up to the main loop; returns what it wrote to stderr.
std::string start_program();

// Draws one frame through the stand-in, from a fresh record, and checks that
// it left no block open.
void draw_frame();

// Where a test may leave pictures of a failure: the directory named by
// HSLVIEW_ARTIFACTS, else the current one.
std::string artifact_path(const std::string& name);

// Compares the stand-in's picture with expected (rows top first, 3 bytes a
// pixel). On a difference, saves both and names the first differing pixel.
// Returns the number of differing pixels.
int compare_picture(const standin::rgb8* expected, const std::string& name);

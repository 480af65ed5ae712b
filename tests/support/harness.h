// Helpers for tests that drive the program through the stand-in.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/view.h"
#include "app/window.h"
#include "raster/proj.h"
#include "solid/sweep.h"

#include <cstdint>
#include <vector>
#include "standin.h"

// The key list the program writes to the standard error stream at
// start-up, byte for byte, as the fixture keylist.txt beside this file
// holds it.
const std::string& keylist();

// Puts the program's view back to what the program starts with: Surface,
// Pyramid, Solid, no axes, no gamma curve, tilt 75, azimuth 0.
void default_view();

// A view from a form name and angles. form is a string of letters: 'w'
// Wireframe (else Surface), 'p' Prism, 't' Tree, 'a' axes, 'g' gamma curve;
// e.g. "wpa".
view make_view(const std::string& form, int tilt, int azimuth);

// Sets the program's view to make_view(form, tilt, azimuth).
void set_view(const std::string& form, int tilt, int azimuth);

// The program's view, and its projection onto the program's picture.
view& program_view();
projection view_projection();

// The density the program's view samples its picture at.
density frame_density();

// Makes the program draw the window's picture fitted into width x height
// (fitted_picture), with a depth buffer and a stand-in image of that size;
// use_picture(800, 600) goes back to the window's picture.
void use_picture(int width, int height);

// The program's depth buffer's depths and tags, cell x * height + y for
// pixel (x, y), the buffer's height as the picture it was made for has it.
std::vector<float> depth_cells();
std::vector<std::uint32_t> tag_cells();

// Runs the program's whole start-up through the stand-in, from a fresh
// record, up to the main loop, with the command line given, or as
// "hslview" with no arguments, and the geometry reader given; returns what
// it wrote to stderr. Fails the running test if the start-up did not reach
// the main loop.
std::string start_program(int* argc, char** argv, geometry_reader read = nullptr);
std::string start_program();

// The cosine and sine of an angle in whole degrees, from the radian value
// deg * 3.14159265 / 180: what the view state's cache must hold.
double cosdeg(int deg);
double sindeg(int deg);

// Draws one frame through the stand-in, from a fresh record, and checks that
// it left no block open.
void draw_frame();

// Where a test may leave pictures of a failure: the directory named by
// HSLVIEW_ARTIFACTS, else the current one.
std::string artifact_path(const std::string& name);

// Compares two pictures of width x height pixels, rows top first, exactly.
// On a difference, saves the expected and the observed picture and a
// difference image (differing pixels red, the rest dimmed) as
// artifact_path(name + "-expected.png"), "-observed.png" and "-diff.png",
// and fails with how many pixels differ and the first of them with both
// its values: "N pixels differ; first at (x, y) expected (r, g, b)
// observed (r, g, b)".
::testing::AssertionResult same_picture(const standin::rgb8* observed, const standin::rgb8* expected, int width,
                                        int height, const std::string& name);

// The stand-in's picture against expected (standin::width x height) as
// same_picture compares them, failing the running test on a difference.
// Returns the number of differing pixels.
int compare_picture(const standin::rgb8* expected, const std::string& name);

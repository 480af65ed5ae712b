// Helpers for the solid's tests: a background no drawing uses, the frame's
// blocks of points, searches through the recorded points, and the frame by
// the plain procedure, in which every passing sample is handed to GL as it
// passes.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "standin.h"

// The colour the tests clear the window to. The stand-in starts from black,
// which the bottom cap and the black apex also have; this blue-grey is no
// colour of the solid, of the axes or of the text.
inline constexpr standin::rgb8 background{64, 128, 191};
void use_background();

// The points of block k of the last frame, in the order emitted.
std::vector<standin::point> block_points(std::size_t k);

// Index in standin::blocks() of the solid's block of points: the first one
// opened after the overlay's text.
std::size_t solid_block();

// Whether pts holds the pixel (x, y) emitted in colour c.
bool has_point(const std::vector<standin::point>& pts, int x, int y, standin::rgb8 c);

// Text for failure messages.
std::string str(standin::rgb8 c);

// Draws one frame by the plain procedure (display_plain with plot_sample)
// through the stand-in, from a fresh record, and checks that it left no block
// open: standin::points() then lists every sample that passed the depth
// test, in sweep order and in its own colour.
void draw_plain_frame();

// For tests that look at the samples that pass, drawn with
// draw_plain_frame.
class each_sample : public ::testing::Test {
protected:
    void SetUp() override;
};

// For tests of the finished picture, drawn with draw_frame.
class frame_picture : public ::testing::Test {
protected:
    void SetUp() override;
};

// The hue pages: the page colours where the bracketing of a formula shows,
// and the red page's sample next to the axis at the middle level. (The red
// page's middle samples are worked with face 1's, in shell_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "harness.h"
#include "probe.h"
#include "raster/proj.h"
#include "solid/pages.h"

namespace {

using standin::rgb8;

// Page colours at samples where writing a formula another way moves a
// display value by one, in linear mode (255 v, truncated), on the red page:
// red is the full channel, green and blue the empty ones. The samples are
// those of the Surface fill pass, s = j * 0.005 and t = i * 0.0025; each
// step below gives its exact result, then the double it rounds to. With
// u = 1 - t and the height b, the grey is g = (1 - s) b; upper half: full
// s + g, empty g + q with q = u s; lower half: full p + g with p = t s,
// empty g.
//
// The grey, upper half, i = 100, j = 120: s = 0.59999999999999997780,
// t = 0.25, u = 0.75, b = 0.75 + 0.125 = 0.875.
// 1 - s = 0.40000000000000002220 (exact); times b = 0.35000000000000001943
// -> 0.35000000000000003331. q = u s = 0.44999999999999998335 ->
// 0.44999999999999995559. Empty: g + q = 0.79999999999999998890 ->
// 0.80000000000000004441; 255 times that is 204.00000000000001132: 204.
// Written b - s b: s b = 0.52499999999999998057 -> 0.52500000000000002220,
// b - s b = 0.34999999999999997780 (exact), + q = 0.79999999999999993339
// (exact): 203.99999999999998, 203. Full: s + g = 0.95000000000000001110 ->
// 0.94999999999999995559: 242.25, 242.
//
// The full channel, upper half, i = 0, j = 1: s = 0.0050000000000000001041,
// t = 0, b = 1. g = 1 - s = 0.99499999999999999990 ->
// 0.99499999999999999556; s + g = 0.99999999999999999566 -> 1: 255.
// Written (s + b) - s b: s + b = 1.0050000000000000001 ->
// 1.0049999999999998934, - s = 0.99999999999999988898: 254. Empty: q = s,
// the same sum: 255.
//
// The empty channel, upper half, i = 250, j = 184: s = 0.92000000000000003997,
// t = 0.625, u = 0.375, b = 0.6875. 1 - s = 0.079999999999999960032
// (exact); g = 0.054999999999999972522 (exact); q = u s =
// 0.34500000000000001499 -> 0.34500000000000002887; g + q =
// 0.40000000000000000139 -> 0.40000000000000002220: 102. Written with
// q = s - t s: t s = 0.57500000000000002498 -> 0.57500000000000006661,
// s - t s = 0.34499999999999997335, g + q = 0.39999999999999994588 ->
// 0.39999999999999996669: 101. Full: s + g = 0.97500000000000001249 ->
// 0.97499999999999997780: 248.625, 248.
//
// The full channel, lower half, i = 240, j = 200: s = 1,
// t = 0.59999999999999997780, b = 0.5 t = 0.29999999999999998890. p = t,
// g = 0 b = 0; p + g = t: 152.99999999999999434 -> 153.0, 153. Written
// (p + b) - s b: p + b = 0.89999999999999996669 -> 0.89999999999999991118,
// - b = 0.59999999999999992228 -> 0.59999999999999986677: 152. Empty: 0.
//
// For the lower half's empty channel (g alone) and for the heights no
// sample of either pass has a display value that another writing moves.
TEST(Pages, PageColoursWhereTheBracketingShows)
{
    struct bracketed {
        const char* formula;
        half h;
        int i, j;
        rgb8 colour;
    };
    const bracketed cases[] = {
        {"grey (1 - s) b, in the empty channel g + q", upper, 100, 120, {242, 204, 204}},
        {"upper full s + g", upper, 0, 1, {255, 255, 255}},
        {"upper empty g + u s", upper, 250, 184, {248, 102, 102}},
        {"lower full t s + g", lower, 240, 200, {153, 0, 0}},
    };
    set_view("t", 75, 0);
    for (const bracketed& b : cases) {
        int r, g, bl;
        page_colour(program_view(), 0, b.h, b.j * 0.005, b.i * 0.0025, &r, &g, &bl);
        const rgb8 got{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(bl)};
        EXPECT_EQ(got, b.colour) << b.formula << ": expected " << str(b.colour) << ", observed " << str(got);
    }
}

// The red page's sample s = 0.005, t = 1, next to the axis at the middle
// level: (0.0025, 0.5, 0), pixel (501, 290) at tilt 93. From a little below
// the middle level, the rows above it are farther and fall partly on its
// pixel, while the rows below it fall on the next pixel row down: it passes
// as it is plotted. Colour 0.5 + s / 2 for red, 0.5 - s / 2 for green and
// blue.
TEST_F(each_sample, RedPageSampleNextToTheAxis)
{
    struct colour_case {
        const char* form;
        rgb8 colour;
    };
    for (const colour_case& c : {colour_case{"t", {128, 126, 126}}, colour_case{"tg", {186, 185, 185}}}) {
        set_view(c.form, 93, 0);
        int x, y;
        proj(view_projection(), &x, &y, 0.0025, 0.5, 0);
        ASSERT_EQ(x, 501);
        ASSERT_EQ(y, 290);
        draw_plain_frame();
        EXPECT_TRUE(has_point(block_points(solid_block()), x, y, c.colour))
            << c.form << ": no sample at (501, 290) in " << str(c.colour);
    }
}

}  // namespace

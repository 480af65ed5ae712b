// The hue pages: the red page's worked samples in both geometries and both
// colour modes, and its sample next to the axis at the middle level.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "probe.h"
#include "raster/proj.h"

namespace {

using standin::rgb8;

// The red page's sample s = t = 0.5: on the red direction (c = 0) at r0 / 4
// from the axis on the pyramid and r0 / 2 on the prism, at b = 0.75 (upper
// half) or 0.25 (lower half). As with the shell's, it is looked for in
// Wireframe, where the page's s = 0.5 line is alone near it, at a view
// (azimuth 45) at which the depth along that line grows with t.
struct worked {
    const char* name;
    const char* form;
    double a, b;
    int x75, y75;  // its pixel at the start view
    int tilt;
    rgb8 colour;
};

TEST_F(each_sample, RedPageMiddleSamples)
{
    const worked cases[] = {
        {"pyramid upper", "wt", 0.125, 0.75, 538, 223, 100, {223, 159, 159}},
        {"pyramid lower", "wt", 0.125, 0.25, 538, 368, 100, {95, 31, 31}},
        {"prism upper", "wpt", 0.25, 0.75, 575, 223, 100, {223, 159, 159}},
        {"prism lower", "wpt", 0.25, 0.25, 575, 368, 80, {95, 31, 31}},
        {"pyramid upper, gamma", "wtg", 0.125, 0.75, 538, 223, 100, {240, 205, 205}},
        {"pyramid lower, gamma", "wtg", 0.125, 0.25, 538, 368, 100, {163, 99, 99}},
        {"prism upper, gamma", "wptg", 0.25, 0.75, 575, 223, 100, {240, 205, 205}},
        {"prism lower, gamma", "wptg", 0.25, 0.25, 575, 368, 80, {163, 99, 99}},
    };
    for (const worked& w : cases) {
        set_view(w.form, 75, 0);
        int x, y;
        proj(&x, &y, w.a, w.b, 0);
        ASSERT_EQ(x, w.x75) << w.name << ": reference point";
        ASSERT_EQ(y, w.y75) << w.name << ": reference point";
        set_view(w.form, w.tilt, 45);
        proj(&x, &y, w.a, w.b, 0);
        draw_plain_frame();
        EXPECT_TRUE(has_point(block_points(solid_block()), x, y, w.colour))
            << w.name << ": no sample at (" << x << ", " << y << ") in " << str(w.colour)
            << " at tilt " << w.tilt;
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
        proj(&x, &y, 0.0025, 0.5, 0);
        ASSERT_EQ(x, 501);
        ASSERT_EQ(y, 290);
        draw_plain_frame();
        EXPECT_TRUE(has_point(block_points(solid_block()), x, y, c.colour))
            << c.form << ": no sample at (501, 290) in " << str(c.colour);
    }
}

}  // namespace

// The cuts of the web page's viewer: the HSL colours they are drawn in
// against hand-worked values, the section at 50 % seen from above, the page
// of hue 210 at the start view, and their frames as the plain procedure
// draws them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "harness.h"
#include "plain.h"
#include "probe.h"
#include "raster/rgb.h"
#include "solid/solid.h"
#include "solid/tag.h"

namespace {

using standin::rgb8;

// HSL colours whose RGB is known apart from this program (the CSS colour
// model's worked examples).
TEST(Cuts, HslToLinearRgb)
{
    struct colour {
        double h, s, l;
        double r, g, b;
    };
    const colour cases[] = {
        {0, 1, 0.5, 1, 0, 0},           {60, 1, 0.5, 1, 1, 0},        {120, 1, 0.25, 0, 0.5, 0},
        {210, 0.8, 0.4, 0.08, 0.4, 0.72}, {300, 0.5, 0.75, 0.875, 0.625, 0.875}, {360, 1, 0.5, 1, 0, 0},
        {90, 0, 0.3, 0.3, 0.3, 0.3},    {180, 1, 1, 1, 1, 1},          {240, 1, 0, 0, 0, 0},
    };
    for (const colour& c : cases) {
        double lin[3];
        hsl_linear(c.h, c.s, c.l, lin);
        const std::string name = "hsl(" + std::to_string(c.h) + ", " + std::to_string(c.s) + ", " +
                                 std::to_string(c.l) + ")";
        EXPECT_NEAR(lin[0], c.r, 1e-12) << name;
        EXPECT_NEAR(lin[1], c.g, 1e-12) << name;
        EXPECT_NEAR(lin[2], c.b, 1e-12) << name;
    }
}

// Each channel within one unit, for values the conversion truncates.
::testing::AssertionResult near(rgb8 got, rgb8 want)
{
    const auto off = [](int a, int b) { return a > b ? a - b : b - a; };
    if (off(got.r, want.r) <= 1 && off(got.g, want.g) <= 1 && off(got.b, want.b) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << str(want) << ", observed " << str(got);
}

// The prism cut at 50 % and seen from straight above: its centre, at the
// origin's pixel, is the section's grey of 50 %; the red corner, half a
// unit to the right, red; and no pixel shows anything above the cut.
TEST_F(frame_picture, SliceAtHalfFromAbove)
{
    for (const char* form : {"p", "", "pt"}) {
        set_view(form, 0, 0);
        program_view().slice = 50;
        draw_frame();
        const std::string name = std::string("form \"") + form + "\"";
        EXPECT_EQ(standin::pixel(500, 440), (rgb8{127, 127, 127})) << name << ": the centre";
        if (form[0] == 'p') {
            EXPECT_TRUE(near(standin::pixel(650, 440), {255, 0, 0})) << name << ": the red corner";
        }
        int section = 0, above = 0;
        const std::vector<std::uint32_t> tags = tag_cells();
        for (const std::uint32_t tag : tags) {
            if (tag == 0)
                continue;
            const sample p = untag(tag, frame_density());
            double a, b, c;
            sample_point(program_view(), p, &a, &b, &c);
            above += b > 0.5;
            section += p.kind == slice_part;
        }
        EXPECT_EQ(above, 0) << name << ": pixels won above the cut";
        EXPECT_GT(section, 10000) << name << ": pixels of the section";
    }
}

// The page of hue 210 at the start view: its rim point lies halfway from
// cyan (-0.5, 0) to blue (-0.25, 0.433), at (-0.375, 0.2165); at height 0.5
// it projects to pixel (388, 312) and shows hsl(210 100% 50%), that is
// (0, 127, 255); every pixel it wins is of hue 210.
TEST_F(frame_picture, PageOfHue210)
{
    for (const char* form : {"", "p", "t", "w"}) {
        set_view(form, 75, 0);
        program_view().hue_page = 210;
        draw_frame();
        const std::string name = std::string("form \"") + form + "\"";
        if (form[0] != 'w') {
            EXPECT_TRUE(near(standin::pixel(388, 312), {0, 127, 255})) << name;
        }
        int won = 0, other = 0;
        for (const std::uint32_t tag : tag_cells()) {
            if (tag == 0)
                continue;
            ++won;
            double h, s, l;
            sample_hsl(program_view(), untag(tag, frame_density()), &h, &s, &l);
            other += h != 210;
        }
        EXPECT_GT(won, form[0] == 'w' ? 500 : 10000) << name;
        EXPECT_EQ(other, 0) << name << ": pixels of another hue";
    }
}

// The cuts' frames, culled and kept by tags, are the plain procedure's.
TEST(Cuts, FramesMatchThePlainProcedure)
{
    struct cut {
        const char* form;
        int slice, hue;
        int tilt, azimuth;
    };
    const cut cases[] = {
        {"", 50, -1, 75, 0},    {"p", 30, -1, 40, 200}, {"w", 70, -1, 75, 10},  {"wp", 0, -1, 120, 33},
        {"p", 100, -1, 20, 0},  {"", -1, 210, 75, 0},   {"p", -1, 45, 90, 300}, {"wt", -1, 0, 75, 0},
        {"pt", 60, 330, 60, 150},
    };
    standin::keep_points(false);
    for (const cut& c : cases) {
        set_view(c.form, c.tilt, c.azimuth);
        program_view().slice = c.slice;
        program_view().hue_page = c.hue;
        const std::string name = std::string("cut_") + c.form + "_l" + std::to_string(c.slice) + "_h" +
                                 std::to_string(c.hue);
        standin::reset();
        display_plain(plot_sample);
        const std::vector<rgb8> plain(standin::image(), standin::image() + standin::width * standin::height);
        draw_frame();
        EXPECT_EQ(compare_picture(plain.data(), name), 0);
    }
    standin::keep_points(true);
    set_view("", 75, 0);
}

}  // namespace

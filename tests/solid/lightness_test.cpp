// The lightness axis of Wireframe mode: its 401 points and their greys, its
// pixels at the start view and at tilt 0, two points on one pixel, the grid
// samples it hides, and its depths where the first rows of the shell and the
// pages meet it at the apexes.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/view.h"
#include "app/program.h"
#include "harness.h"
#include "plain.h"
#include "probe.h"
#include "raster/zbuf.h"
#include "solid/lightness.h"
#include "solid/tag.h"

namespace {

using standin::point;

// The axis has its own block, the first of a Wireframe frame without axes.
std::vector<point> axis_points()
{
    EXPECT_EQ(solid_block(), 1u) << "the axis's block comes before the overlay and the solid";
    return block_points(0);
}

TEST_F(frame_picture, AxisPointsAndGreysAtTheStartView)
{
    struct grey {
        int w, linear, gamma;
    };
    // w = 1 is u = 0.0025; the linear greys run 1..255.
    const grey greys[] = {{0, 1, 0}, {1, 1, 16}, {200, 128, 186}, {400, 255, 254}};
    for (bool gamma : {false, true}) {
        set_view(gamma ? "wg" : "w", 75, 0);
        draw_frame();
        const std::vector<point> pts = axis_points();
        ASSERT_EQ(pts.size(), 401u);
        std::set<std::pair<int, int>> pixels;
        for (const point& p : pts) {
            EXPECT_EQ(p.x, 500);
            EXPECT_TRUE(p.colour.r == p.colour.g && p.colour.g == p.colour.b) << "not grey: " << str(p.colour);
            pixels.insert({p.x, p.y});
        }
        EXPECT_EQ(pixels.size(), 291u);
        EXPECT_EQ(pts.front().y, 440);
        EXPECT_EQ(pts.back().y, 150);
        for (const grey& g : greys) {
            const int want = gamma ? g.gamma : g.linear;
            EXPECT_EQ(pts[g.w].colour.r, want) << (gamma ? "gamma" : "linear") << ", point " << g.w;
        }
    }
}

TEST_F(frame_picture, AxisOnOnePixelSeenFromAbove)
{
    for (bool gamma : {false, true}) {
        set_view(gamma ? "wg" : "w", 0, 0);
        draw_frame();
        const std::vector<point> pts = axis_points();
        ASSERT_EQ(pts.size(), 401u);
        for (const point& p : pts)
            EXPECT_TRUE(p.x == 500 && p.y == 440) << "(" << p.x << ", " << p.y << ")";
        // The top point is the last one drawn and the nearest: its grey and
        // its depth stay.
        const int top = gamma ? 254 : 255;
        EXPECT_EQ(standin::pixel(500, 440), (standin::rgb8{static_cast<std::uint8_t>(top),
                                                           static_cast<std::uint8_t>(top),
                                                           static_cast<std::uint8_t>(top)}))
            << str(standin::pixel(500, 440));
        EXPECT_EQ(the_program.z.depth(500, 440), 1.0f);
    }
}

// At azimuth 15 the plane through the axis and the viewer meets the front
// face from blue to magenta and the back face from yellow to green between
// their lines s = 0.7 and 0.8, so only their level lines cross the axis's
// column. The back face's colours have green above red and blue; the front
// face has blue at full or above the others, and the axis is grey. So no
// pixel of the column between the apexes may show green above both other
// channels. (Rows near the apexes, where the first rows of every face
// gather, are left out.)
TEST_F(frame_picture, AxisHidesTheGridBehindIt)
{
    set_view("w", 75, 15);
    draw_frame();
    int grey = 0;
    for (int y = 160; y <= 430; ++y) {
        const standin::rgb8 c = standin::pixel(500, y);
        EXPECT_FALSE(c.g > c.r && c.g > c.b) << "a sample behind the axis shows at (500, " << y << "): " << str(c);
        grey += c.r == c.g && c.g == c.b;
    }
    EXPECT_GT(grey, 200) << "the axis is covered";
}

// At the start view the points w = 397 and 398 (u = 0.9925 and 0.995) both
// fall on y = 152: 440 - 300 u sin 75 degrees + 0.5 is 152.9 and 152.2,
// while w = 396 gives 153.6 and w = 399 151.5. Both are grey 253 (254 u + 1
// is 253.1 and 253.7), so the later one shows in its depth: the cell keeps
// cos 75 degrees times 0.995, 0.2575250, not times 0.9925, 0.2568779.
TEST_F(frame_picture, LaterOfTwoPointsOnOnePixelKeepsItsDepth)
{
    set_view("w", 75, 0);
    standin::reset();
    the_program.z.clear();
    lightness_axis(frame_of(program_view(), window_picture), the_program.z, the_program.t);
    const std::vector<point>& pts = standin::points();
    ASSERT_EQ(pts.size(), 401u);
    const int ys[] = {153, 152, 152, 151};
    for (int w = 396; w <= 399; ++w) {
        EXPECT_EQ(pts[w].x, 500) << "w = " << w;
        EXPECT_EQ(pts[w].y, ys[w - 396]) << "w = " << w;
    }
    EXPECT_EQ(pts[397].colour, (standin::rgb8{253, 253, 253})) << str(pts[397].colour);
    EXPECT_EQ(pts[398].colour, (standin::rgb8{253, 253, 253})) << str(pts[398].colour);
    EXPECT_NEAR(the_program.z.depth(500, 152), 0.2575250, 1e-7) << "the depth of w = 398";
}

// The first rows (t = 0) of the pyramid's faces and pages lie on the apexes,
// where the axis has already stored its depth; the strict test against the
// narrowed depth decides. At the start view the white apex's depth is
// cos(75 * 3.14159265 / 180) = 0.25881904654730150, which narrows to the
// float 0.25881904363632202, below it: every upper t = 0 sample, 6 patches
// of 10 fill and 400 grid samples, passes as it comes, each storing the same
// float again, and the last one, patch 5's grid sample 400 (s = 1), is the
// pixel's winner. The black apex's depth is 0, exact: no lower t = 0 sample
// passes. From straight above all axis points fall on (500, 440) and the
// last one, white, leaves depth 1, exact; the apexes lie there too, at
// depths 1 and 0, and neither passes, nor does anything else of the solid:
// the axis keeps the pixel.
struct apex_count {
    int asked, passed;
};

apex_count white, black;

void at_apexes(const sample& p, double a, double b, double c)
{
    const std::size_t before = standin::points().size();
    plot_sample(p, a, b, c);
    if (p.t != 0)
        return;
    apex_count& n = p.h == upper ? white : black;
    ++n.asked;
    n.passed += standin::points().size() > before;
}

TEST_F(frame_picture, FirstRowsAgainstTheAxisAtTheApexes)
{
    struct apexes {
        const char* form;
        int tilt;
        int white, black;  // t = 0 samples that pass, of 2460 each
        int x, y;          // the white apex's pixel
        bool won;          // whether the solid wins it from the axis
    };
    const apexes cases[] = {
        {"w", 75, 2460, 0, 500, 150, true},
        {"wt", 75, 2460, 0, 500, 150, true},
        {"w", 0, 0, 0, 500, 440, false},
        {"wt", 0, 0, 0, 500, 440, false},
    };
    for (const apexes& c : cases) {
        const std::string name = std::string(c.form) + " tilt " + std::to_string(c.tilt);
        set_view(c.form, c.tilt, 0);
        white = black = {0, 0};
        standin::reset();
        display_plain(at_apexes);
        EXPECT_EQ(white.asked, 2460) << name;
        EXPECT_EQ(black.asked, 2460) << name;
        EXPECT_EQ(white.passed, c.white) << name << ": white apex";
        EXPECT_EQ(black.passed, c.black) << name << ": black apex";

        draw_frame();
        const std::uint32_t tag = the_program.z.tag(c.x, c.y);
        if (!c.won) {
            EXPECT_EQ(tag, 0u) << name;
            continue;
        }
        ASSERT_NE(tag, 0u) << name;
        const sample p = untag(tag, frame_density());
        EXPECT_EQ(p.kind, c.form[1] == 't' ? page_part : shell_part) << name;
        EXPECT_EQ(p.patch, 5) << name;
        EXPECT_EQ(p.h, upper) << name;
        EXPECT_EQ(p.t, 0) << name;
        EXPECT_EQ(p.s, 1) << name;
    }
}

}  // namespace

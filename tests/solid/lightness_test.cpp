// The lightness axis of Wireframe mode: its 401 points and their greys, its
// pixels at the start view and at tilt 0, and the grid samples it hides.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "harness.h"
#include "probe.h"
#include "raster/zbuf.h"

namespace {

using standin::point;

// The axis has its own block, the first of a Wireframe frame without axes.
std::vector<point> axis_points()
{
    EXPECT_EQ(solid_block(), 1u) << "the axis's block comes before the overlay and the solid";
    return block_points(0);
}

TEST_F(picture, AxisPointsAndGreysAtTheStartView)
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

TEST_F(picture, AxisOnOnePixelSeenFromAbove)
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
        EXPECT_EQ(zbuf[500 * zrows + 440], 1.0f);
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
TEST_F(picture, AxisHidesTheGridBehindIt)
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

}  // namespace

// The hue spokes and the label L: where they lie, which group is drawn again
// after the solid, and what the solid covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "probe.h"

namespace {

using standin::point;
using pixelset = std::set<std::pair<int, int>>;

pixelset pixels(const std::vector<point>& pts)
{
    pixelset s;
    for (const point& p : pts)
        s.insert({p.x, p.y});
    return s;
}

pixelset column(int x, int y0, int y1)
{
    pixelset s;
    for (int y = y0; y <= y1; ++y)
        s.insert({x, y});
    return s;
}

pixelset row(int y, int x0, int x1)
{
    pixelset s;
    for (int x = x0; x <= x1; ++x)
        s.insert({x, y});
    return s;
}

// Blocks of a frame with axes: 6 spokes and the label's 2 lines behind the
// solid, the solid's block, then the group drawn again.
constexpr std::size_t nbehind = 8;

TEST_F(frame_picture, StartViewSpokesAndLabel)
{
    set_view("a", 75, 0);
    draw_frame();
    ASSERT_EQ(solid_block(), nbehind);
    const int ends[6][2] = {{650, 440}, {575, 406}, {425, 406}, {350, 440}, {425, 474}, {575, 474}};
    const char* const names[6] = {"red", "yellow", "green", "cyan", "blue", "magenta"};
    for (int k = 0; k < 6; ++k) {
        const pixelset s = pixels(block_points(k));
        EXPECT_TRUE(s.count({500, 440})) << names[k] << " spoke misses the black point's pixel";
        EXPECT_TRUE(s.count({ends[k][0], ends[k][1]})) << names[k] << " spoke misses its end";
        for (const auto& p : s) {
            EXPECT_TRUE(p.first >= std::min(500, ends[k][0]) && p.first <= std::max(500, ends[k][0]) &&
                        p.second >= std::min(440, ends[k][1]) && p.second <= std::max(440, ends[k][1]))
                << names[k] << " spoke strays to (" << p.first << ", " << p.second << ")";
        }
    }
    EXPECT_EQ(pixels(block_points(6)), column(497, 132, 140)) << "the stem";
    EXPECT_EQ(pixels(block_points(7)), row(140, 497, 502)) << "the foot";
    for (std::size_t b = 0; b < nbehind; ++b)
        for (const point& p : block_points(b))
            EXPECT_EQ(p.colour, (standin::rgb8{1, 1, 1})) << "block " << b;
    // The colour is set once per group, before its first line.
    int set = 0;
    for (const std::string& c : standin::calls())
        if (c.rfind("glColor4f(", 0) == 0 && std::strtof(c.c_str() + 10, nullptr) == 0.005f)
            ++set;
    EXPECT_EQ(set, 2) << "glColor4f(0.005, 0.005, 0.005, 0) before the spokes and again after the solid";
}

TEST_F(frame_picture, GroupDrawnAgainAfterTheSolid)
{
    struct again {
        int tilt;
        bool label;  // the label (else the spokes)
    };
    const again cases[] = {{0, true}, {75, true}, {90, true}, {91, false}, {120, false}, {180, false}};
    for (const again& a : cases) {
        set_view("a", a.tilt, 0);
        draw_frame();
        ASSERT_EQ(solid_block(), nbehind) << "tilt " << a.tilt;
        const std::size_t nfront = standin::blocks().size() - nbehind - 1;
        ASSERT_EQ(nfront, a.label ? 2u : 6u) << "tilt " << a.tilt;
        const std::size_t from = a.label ? 6 : 0;
        for (std::size_t b = 0; b < nfront; ++b) {
            const std::vector<point> before = block_points(from + b), after = block_points(nbehind + 1 + b);
            EXPECT_EQ(pixels(before), pixels(after)) << "tilt " << a.tilt << ", line " << b;
        }
    }
}

TEST_F(frame_picture, SpokesOnRow440WhenLevelLabelAtTheHubFromAboveAndBelow)
{
    set_view("a", 90, 0);
    draw_frame();
    int lo = 800, hi = -1;
    for (int k = 0; k < 6; ++k)
        for (const point& p : block_points(k)) {
            EXPECT_EQ(p.y, 440) << "spoke " << k + 1 << " at (" << p.x << ", " << p.y << ")";
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
    EXPECT_EQ(lo, 350);
    EXPECT_EQ(hi, 650);
    for (int tilt : {0, 180}) {
        set_view("a", tilt, 0);
        draw_frame();
        EXPECT_EQ(pixels(block_points(6)), column(497, 436, 444)) << "stem at tilt " << tilt;
        EXPECT_EQ(pixels(block_points(7)), row(444, 497, 502)) << "foot at tilt " << tilt;
    }
}

// What shows in the finished picture, on the prism, which covers both the
// label's pixels (its top cap lies behind the L at both tilts) and the
// spokes' (they lie in the plane of its bottom). From above the label is
// drawn over the solid and the spokes are covered; from below the other way
// round.
TEST_F(frame_picture, FrontGroupCoversTheSolidTheOtherIsCovered)
{
    const standin::rgb8 grey{1, 1, 1};
    for (int tilt : {75, 120}) {
        set_view("pa", tilt, 0);
        draw_frame();
        const bool from_above = tilt < 90;
        int label = 0, spoke = 0, nlabel = 0, nspoke = 0;
        for (std::size_t b = 6; b < 8; ++b)
            for (const point& p : block_points(b)) {
                label += standin::pixel(p.x, p.y) == grey;
                ++nlabel;
            }
        for (std::size_t b = 0; b < 6; ++b)
            for (const point& p : block_points(b)) {
                // Near the hub and the ends the spokes meet the solid's edges.
                if (std::abs(p.x - 500) < 20 || std::abs(p.x - 500) > 60)
                    continue;
                spoke += standin::pixel(p.x, p.y) == grey;
                ++nspoke;
            }
        ASSERT_GT(nspoke, 0);
        EXPECT_EQ(label, from_above ? nlabel : 0) << "label pixels in the axes' grey at tilt " << tilt;
        EXPECT_EQ(spoke, from_above ? 0 : nspoke) << "spoke pixels in the axes' grey at tilt " << tilt;
    }
}

}  // namespace

// Line drawer: the worked lines pixel by pixel, rejection without any
// library call, clipping to the frame, and the properties every line has.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "raster/gline.h"

namespace {

// The window's picture, as the frame hands it to the line drawer.
const target frame{800, 600};

using pixels = std::vector<std::pair<int, int>>;

std::string show(const pixels& p)
{
    std::ostringstream o;
    for (const auto& q : p)
        o << "(" << q.first << ", " << q.second << ") ";
    return o.str();
}

// Draws one line; returns its pixels in emitted order. The record is not
// reset (that repaints the whole image), only cut down when it grows long.
pixels draw(int x0, int y0, int x1, int y1)
{
    if (standin::points().size() > 100000)
        standin::reset();
    const std::size_t start = standin::points().size();
    gline(frame, 0, x0, y0, x1, y1);
    pixels p;
    for (std::size_t k = start; k < standin::points().size(); ++k)
        p.emplace_back(standin::points()[k].x, standin::points()[k].y);
    return p;
}

const std::vector<std::string> one_block = {"glPointSize(1)", "glBegin(GL_POINTS)", "glEnd()"};

TEST(Gline, WorkedLines)
{
    struct line {
        int x0, y0, x1, y1;
        bool rejected;
        pixels want;
    };
    const line cases[] = {
        {0, 0, 5, 2, false, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {5, 2, 0, 0, false, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {0, 0, 2, 5, false, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {0, 0, 4, 1, false, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
        {0, 0, 3, 1, false, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {3, 0, 0, 3, false, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        {4, 1, 0, 3, false, {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {4, 1}}},
        {10, 10, 10, 10, false, {{10, 10}}},
        {5, -3, 5, 3, false, {{5, 0}, {5, 1}, {5, 2}, {5, 3}}},
        {-3, 7, 4, 7, false, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}},
        {795, 0, 805, 0, false, {{795, 0}, {796, 0}, {797, 0}, {798, 0}, {799, 0}}},
        {790, 5, 810, 9, false,
         {{790, 5}, {791, 5}, {792, 5}, {793, 6}, {794, 6}, {795, 6}, {796, 6}, {797, 6}, {798, 7}, {799, 7}}},
        {-3, 5, 2, -1, false, {{1, 0}, {0, 1}, {0, 2}}},
        {100, 598, 104, 602, false, {{100, 598}, {101, 599}}},
        {-1, -1, -5, -9, true, {}},
        {-5, 900, 300, 650, true, {}},
    };
    for (const line& l : cases) {
        standin::reset();
        // The line takes the colour set before it and sets none itself.
        glColor4f(0.2f, 0.4f, 0.6f, 0.0f);
        const std::size_t before = standin::calls().size();
        gline(frame, 0, l.x0, l.y0, l.x1, l.y1);
        const std::vector<std::string> made(standin::calls().begin() + before, standin::calls().end());
        std::ostringstream name;
        name << "(" << l.x0 << ", " << l.y0 << ")-(" << l.x1 << ", " << l.y1 << ")";
        if (l.rejected) {
            EXPECT_TRUE(made.empty()) << name.str() << " made library calls";
            EXPECT_TRUE(standin::points().empty()) << name.str();
            continue;
        }
        EXPECT_EQ(made, one_block) << name.str();
        pixels got;
        for (const standin::point& q : standin::points()) {
            got.emplace_back(q.x, q.y);
            EXPECT_EQ(q.colour, (standin::rgb8{51, 102, 153})) << name.str();
        }
        EXPECT_EQ(got, l.want) << name.str() << "\n got  " << show(got) << "\n want " << show(l.want);
    }
}

TEST(Gline, LinesWhollyOffOneSideAreRejected)
{
    // Including single points just outside each edge and lines that run
    // along an edge on its outer side.
    const int cases[][4] = {
        {-1, 5, -1, 5},     {800, 5, 800, 5},   {5, -1, 5, -1},       {5, 600, 5, 600},
        {-1, -10, -1, 700}, {800, 0, 900, 599}, {-10, -1, 900, -1},   {0, 600, 799, 1000},
        {-3, -2, 5, -1},    {-1, 300, -700, 2}, {-5, -5, -100, -300}, {801, 601, 2000, 900},
    };
    for (const auto& c : cases) {
        standin::reset();
        gline(frame, 0, c[0], c[1], c[2], c[3]);
        EXPECT_TRUE(standin::calls().empty())
            << "(" << c[0] << ", " << c[1] << ")-(" << c[2] << ", " << c[3] << ") made library calls";
    }
}

TEST(Gline, LongLinesAcrossTheFrame)
{
    struct line {
        int x0, y0, x1, y1;
        std::size_t count;
        std::pair<int, int> first, last;
    };
    const line cases[] = {
        {0, 0, 799, 599, 800, {0, 0}, {799, 599}},
        {799, 599, 0, 0, 800, {0, 0}, {799, 599}},
        {5, -10, 5, 700, 600, {5, 0}, {5, 599}},
        {5, 700, 5, -10, 600, {5, 0}, {5, 599}},
        {-10, 5, 900, 5, 800, {0, 5}, {799, 5}},
        {0, 599, 799, 0, 800, {0, 599}, {799, 0}},
    };
    for (const line& l : cases) {
        const pixels p = draw(l.x0, l.y0, l.x1, l.y1);
        std::ostringstream name;
        name << "(" << l.x0 << ", " << l.y0 << ")-(" << l.x1 << ", " << l.y1 << ")";
        ASSERT_EQ(p.size(), l.count) << name.str();
        EXPECT_EQ(p.front(), l.first) << name.str();
        EXPECT_EQ(p.back(), l.last) << name.str();
    }
}

TEST(Gline, InsideLinesHaveOnePixelPerMajorStep)
{
    // From one centre to every pixel of a square ring around it: all
    // directions, with the axis-parallel lines and both diagonals.
    const int cx = 400, cy = 300;
    for (const int r : {1, 2, 7, 37}) {
        for (int i = -r; i <= r; ++i)
            for (const auto& end : {std::make_pair(cx + i, cy - r), std::make_pair(cx + i, cy + r),
                                    std::make_pair(cx - r, cy + i), std::make_pair(cx + r, cy + i)}) {
                const int dx = std::abs(end.first - cx), dy = std::abs(end.second - cy);
                const bool xmajor = dx > dy;
                const pixels p = draw(cx, cy, end.first, end.second);
                std::ostringstream name;
                name << "(" << cx << ", " << cy << ")-(" << end.first << ", " << end.second << ")";
                ASSERT_EQ(p.size(), static_cast<std::size_t>(std::max(dx, dy) + 1)) << name.str();
                EXPECT_NE(std::find(p.begin(), p.end(), std::make_pair(cx, cy)), p.end()) << name.str();
                EXPECT_NE(std::find(p.begin(), p.end(), end), p.end()) << name.str();
                for (std::size_t k = 1; k < p.size(); ++k) {
                    const int major = xmajor ? p[k].first - p[k - 1].first : p[k].second - p[k - 1].second;
                    const int minor = xmajor ? p[k].second - p[k - 1].second : p[k].first - p[k - 1].first;
                    EXPECT_EQ(major, 1) << name.str() << " step " << k << ": " << show(p);
                    EXPECT_LE(std::abs(minor), 1) << name.str() << " step " << k << ": " << show(p);
                }
            }
    }
}

TEST(Gline, ClippedLineKeepsExactlyTheFramePixelsOfItsFullWalk)
{
    // The walk depends only on the difference of the end points, so the
    // same line moved wholly inside the frame and moved back gives its full
    // walk; the clipped line must emit exactly those pixels that lie in the
    // frame, in the same order, and swapping its ends must light the same
    // pixels. End points around every edge and corner, inside and out.
    const int xs[] = {-40, -3, -1, 0, 2, 17, 400, 783, 797, 799, 800, 803, 830};
    const int ys[] = {-40, -3, -1, 0, 2, 13, 300, 587, 597, 599, 600, 602, 630};
    std::vector<std::pair<int, int>> ends;
    for (int x : xs)
        for (int y : ys)
            ends.emplace_back(x, y);
    int lines = 0;
    for (const auto& p : ends)
        for (const auto& q : ends) {
            if (std::abs(p.first - q.first) > 70 || std::abs(p.second - q.second) > 70)
                continue;
            ++lines;
            const int mx = 100 - std::min(p.first, q.first), my = 100 - std::min(p.second, q.second);
            pixels want;
            for (const auto& w : draw(p.first + mx, p.second + my, q.first + mx, q.second + my)) {
                const int x = w.first - mx, y = w.second - my;
                if (x >= 0 && x < 800 && y >= 0 && y < 600)
                    want.emplace_back(x, y);
            }
            const pixels got = draw(p.first, p.second, q.first, q.second);
            std::ostringstream name;
            name << "(" << p.first << ", " << p.second << ")-(" << q.first << ", " << q.second << ")";
            ASSERT_EQ(got, want) << name.str() << "\n got  " << show(got) << "\n want " << show(want);

            pixels back = draw(q.first, q.second, p.first, p.second);
            pixels sorted = got;
            std::sort(back.begin(), back.end());
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(back, sorted) << name.str() << " drawn the other way round";
        }
    EXPECT_GT(lines, 2000);
}

TEST(Gline, LineThatMissesTheFrameAfterTheRejectionTestDrawsAnEmptyBlock)
{
    // Neither end is wholly off one side, so the line is walked; its every
    // pixel lies off the frame.
    standin::reset();
    const pixels p = draw(-5, 3, 3, -5);
    EXPECT_TRUE(p.empty()) << show(p);
    EXPECT_EQ(standin::calls(), one_block);
}

}  // namespace

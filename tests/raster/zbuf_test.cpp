// Depth buffer and the depth-tested plots: reset, layout, the strict test in
// double precision against the float cell, and samples outside the buffer,
// for one sample plotted with zplot and for a row kept with plot_row; the
// bound of the stored depths and the rows it rules out.
//
// Most cases look straight down the lightness axis (tilt 0, azimuth 0):
// there the cosine of the tilt is exactly 1 and its sine exactly 0, so a
// point's depth is exactly its height b and its pixel depends only on a and
// c: x = 500 + 300 a, y = 440 + 300 c.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frame/view.h"
#include "app/program.h"
#include "harness.h"
#include "plain.h"
#include "raster/proj.h"
#include "raster/zbuf.h"
#include "solid/lightness.h"

namespace {

// A model point at height b over pixel (x, y) of the top-down view.
struct place {
    double a, c;
};
place over(int x, int y)
{
    return {(x - 500) / 300.0, (y - 440) / 300.0};
}

std::uint32_t bits(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The program's depth buffer, which the frame and zplot use.
depth_buffer& zb()
{
    return the_program.z;
}

// Number of cells of z that do not hold the empty value.
int touched(const depth_buffer& z = zb())
{
    int n = 0;
    for (int x = 0; x < z.width(); ++x)
        for (int y = 0; y < z.height(); ++y)
            n += bits(z.depth(x, y)) != bits(-1000.0f);
    return n;
}

// Number of cells of z that hold a winner's tag.
int tagged(const depth_buffer& z = zb())
{
    int n = 0;
    for (int x = 0; x < z.width(); ++x)
        for (int y = 0; y < z.height(); ++y)
            n += z.tag(x, y) != 0;
    return n;
}

// Stores depth d in the pixels x0..x1 by y0..y1, without the test.
void fill(int x0, int x1, int y0, int y1, float d, depth_buffer& z = zb())
{
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            z.store(x, y, d);
}

bool plot_row(int count, double b, const double* a, const double* c, std::uint32_t tag)
{
    return zb().plot_row(view_projection(), count, b, a, c, tag);
}

void plot_one(double a, double b, double c, int r, int g, int bl)
{
    glBegin(GL_POINTS);
    zplot(a, b, c, r, g, bl);
    glEnd();
}

TEST(Zbuf, ClearFillsEveryCellWithTheEmptyDepth)
{
    fill(0, 799, 0, 599, 0.25f);
    zb().store(0, 0, 5.0);
    zb().store(799, 599, -5.0);
    zb().clear();
    EXPECT_EQ(touched(), 0);
    EXPECT_EQ(bits(zb().depth(0, 0)), 0xc47a0000u);
}

// clear() clears only the pixels reported as used since the one before, so
// every store must be reported: after single points on the buffer's corners
// and edges (boxes of one pixel), a row that leaves the buffer, the
// lightness axis and whole frames of forms and views that cover different
// parts of it, each after the one before, clear() leaves every depth empty
// and every tag 0. flush, which looks only at the used pixels, hands on
// each of the row's kept pixels, the last column's too.
TEST(Zbuf, ClearAfterAnythingPlottedEmptiesEveryCell)
{
    const auto untouched = [] { return touched() == 0 && tagged() == 0; };
    set_view("", 0, 0);
    zb().clear();
    struct pixel {
        int x, y;
    };
    for (const pixel p : {pixel{0, 0}, pixel{799, 599}, pixel{799, 0}, pixel{0, 599}, pixel{400, 300}}) {
        const place q = over(p.x, p.y);
        plot_one(q.a, 0.5, q.c, 1, 2, 3);
        ASSERT_EQ(touched(), 1) << "(" << p.x << ", " << p.y << ")";
        zb().clear();
        EXPECT_TRUE(untouched()) << "after a point at (" << p.x << ", " << p.y << ")";
    }
    // From pixel (790, 10) to (810, 10), across the right edge.
    double a[21], c[21];
    for (int j = 0; j < 21; ++j) {
        a[j] = over(790 + j, 10).a;
        c[j] = over(790 + j, 10).c;
    }
    plot_row(21, 0.5, a, c, 0x80000000u);
    ASSERT_EQ(touched(), 10);
    standin::reset();
    glBegin(GL_POINTS);
    zb().flush(the_program.t, [](std::uint32_t, int* r, int* g, int* bl) { *r = *g = *bl = 7; });
    glEnd();
    ASSERT_EQ(standin::points().size(), 10u) << "the row's pixels 790..799 handed on";
    EXPECT_EQ(standin::points().back().x, 799);
    zb().clear();
    EXPECT_TRUE(untouched()) << "after a row across the edge";
    set_view("w", 75, 0);
    lightness_axis(frame_of(program_view(), window_picture), zb(), the_program.t);
    ASSERT_GT(touched(), 0);
    zb().clear();
    EXPECT_TRUE(untouched()) << "after the lightness axis";
    struct view {
        const char* form;
        int tilt, azimuth;
    };
    for (const view v : {view{"p", 90, 0}, view{"w", 180, 90}, view{"", 75, 0}, view{"wpt", 33, 251},
                         view{"pt", 0, 270}, view{"p", 147, 45}}) {
        set_view(v.form, v.tilt, v.azimuth);
        draw_frame();
        ASSERT_GT(touched(), 0);
        zb().clear();
        EXPECT_TRUE(untouched()) << "after the frame of \"" << v.form << "\" at tilt " << v.tilt << ", azimuth "
                                 << v.azimuth;
    }
}

TEST(Zbuf, FirstSampleAtAPixelIsAlwaysDrawnInItsColour)
{
    // Corners and neighbours of the buffer, so that the column-by-column
    // layout (cell x * 600 + y) shows; depths over the whole range a point
    // of the solid can have; colours that come back only if each component
    // went over as value / 255.
    struct sample {
        int x, y;
        double depth;
        int r, g, b;
    };
    const sample cases[] = {
        {0, 0, -1.2, 0, 0, 0},       {1, 0, 1.2, 255, 255, 255}, {0, 1, 0, 1, 2, 3},
        {799, 599, 0.7, 254, 128, 127}, {799, 0, -0.3, 129, 130, 131}, {0, 599, 0.1, 200, 7, 77},
        {500, 440, 0.5, 17, 34, 51},
    };
    set_view("", 0, 0);
    for (const sample& s : cases) {
        standin::reset();
        zb().clear();
        const place p = over(s.x, s.y);
        int x, y;
        proj(view_projection(), &x, &y, p.a, s.depth, p.c);
        ASSERT_EQ(x, s.x) << "test point misplaced";
        ASSERT_EQ(y, s.y) << "test point misplaced";
        plot_one(p.a, s.depth, p.c, s.r, s.g, s.b);

        ASSERT_EQ(standin::points().size(), 1u) << "(" << s.x << ", " << s.y << ")";
        const standin::point& got = standin::points()[0];
        EXPECT_EQ(got.x, s.x);
        EXPECT_EQ(got.y, s.y);
        EXPECT_EQ(got.colour, (standin::rgb8{std::uint8_t(s.r), std::uint8_t(s.g), std::uint8_t(s.b)}))
            << "(" << s.x << ", " << s.y << ") got " << +got.colour.r << " " << +got.colour.g << " "
            << +got.colour.b;
        EXPECT_EQ(zb().depth(s.x, s.y), static_cast<float>(s.depth)) << "(" << s.x << ", " << s.y << ")";
        EXPECT_EQ(touched(), 1) << "(" << s.x << ", " << s.y << ")";
    }
}

TEST(Zbuf, NearestSampleWinsInAnyOrder)
{
    set_view("", 0, 0);
    const place p = over(321, 222);
    struct sample {
        double depth;
        int grey;
    };
    sample s[] = {{-0.4, 10}, {0.1, 20}, {0.9, 30}};
    const auto by_grey = [](const sample& l, const sample& r) { return l.grey < r.grey; };
    do {
        standin::reset();
        zb().clear();
        glBegin(GL_POINTS);
        // A sample is drawn exactly when it is deeper than all before it.
        std::size_t expect_drawn = 0;
        double nearest = -1000;
        for (const sample& k : s) {
            zplot(p.a, k.depth, p.c, k.grey, k.grey, k.grey);
            if (k.depth > nearest) {
                ++expect_drawn;
                nearest = k.depth;
            }
        }
        glEnd();
        std::string name;
        for (const sample& k : s)
            name += std::to_string(k.depth) + " ";
        EXPECT_EQ(standin::points().size(), expect_drawn) << "order " << name;
        EXPECT_EQ(standin::pixel(321, 222).r, 30) << "order " << name;
        EXPECT_EQ(zb().depth(321, 222), 0.9f) << "order " << name;
        EXPECT_EQ(touched(), 1) << "order " << name;
    } while (std::next_permutation(s, s + 3, by_grey));
}

TEST(Zbuf, EqualDepthPassesAgainOnlyWhereTheFloatCellRoundedDown)
{
    // The same model point plotted twice has the same double depth both
    // times. Whether the second one passes depends only on how narrowing
    // that depth to float went: rounded down, the stored value is less than
    // the depth and the strict test passes; exact or rounded up, it fails.
    // Search real sample points of each kind in two views.
    enum kind { down, exact, up };
    const char* kindname[] = {"rounded down", "exact", "rounded up"};
    struct view {
        int tilt, azimuth;
    };
    for (const view v : {view{0, 0}, view{75, 0}, view{120, 33}}) {
        set_view("", v.tilt, v.azimuth);
        bool found[3] = {false, false, false};
        std::vector<double> bs = {0.0, 0.5};
        for (int k = 1; k <= 100; ++k)
            bs.push_back(k * 0.01);
        for (double b : bs)
            for (const place p : {place{0, 0}, place{0.1, 0.2}, place{-0.35, 0.15}}) {
                const double d = getz(view_projection(), p.a, b, p.c);
                const double narrowed = static_cast<float>(d);
                const kind k = narrowed < d ? down : narrowed > d ? up : exact;
                if (found[k])
                    continue;
                found[k] = true;

                standin::reset();
                zb().clear();
                int x, y;
                proj(view_projection(), &x, &y, p.a, b, p.c);
                glBegin(GL_POINTS);
                zplot(p.a, b, p.c, 10, 20, 30);
                zplot(p.a, b, p.c, 40, 50, 60);
                glEnd();
                const bool again = k == down;
                const std::string what = std::string(kindname[k]) + " at tilt " + std::to_string(v.tilt) +
                                         ", depth " + std::to_string(d);
                EXPECT_EQ(standin::points().size(), again ? 2u : 1u) << what;
                EXPECT_EQ(standin::pixel(x, y).r, again ? 40 : 10) << what;
                EXPECT_EQ(zb().depth(x, y), static_cast<float>(d)) << what;
            }
        EXPECT_TRUE(found[down] && found[exact] && found[up]) << "tilt " << v.tilt;
    }
}

TEST(Zbuf, SampleOutsideTheBufferIsNeitherTestedNorDrawn)
{
    // Pixels just past each edge, and far beyond: a cell index computed for
    // them would land in a neighbouring column or outside the array.
    struct pixel {
        int x, y;
    };
    const pixel cases[] = {{800, 300}, {-1, 300}, {400, 600}, {400, -1}, {799, 600}, {800, 0},
                           {5000, 440}, {500, -3000}};
    set_view("", 0, 0);
    for (const pixel& c : cases) {
        standin::reset();
        zb().clear();
        // Rounding adds 0.5 and truncates toward zero, so a negative
        // target is reached from one pixel further out.
        const double a = (c.x < 0 ? c.x - 1 : c.x) / 300.0 - 500 / 300.0;
        const double cc = (c.y < 0 ? c.y - 1 : c.y) / 300.0 - 440 / 300.0;
        int x, y;
        proj(view_projection(), &x, &y, a, 1.0, cc);
        ASSERT_EQ(x, c.x) << "test point misplaced";
        ASSERT_EQ(y, c.y) << "test point misplaced";
        plot_one(a, 1.0, cc, 255, 255, 255);
        EXPECT_TRUE(standin::points().empty()) << "(" << c.x << ", " << c.y << ")";
        EXPECT_EQ(touched(), 0) << "(" << c.x << ", " << c.y << ")";
    }
}

// The off-frame guard of plot_row: samples placed on pixels just past each
// edge, and far beyond, are neither tested nor kept; a cell index worked
// out for them would land in a neighbouring column or outside the buffer.
// Samples on the corner pixels are kept, each with the row's tag and its
// own counter in the low bits.
TEST(Zbuf, RowSamplesOutsideTheBufferAreNeitherTestedNorKept)
{
    struct pixel {
        int x, y;
        bool inside;
    };
    const pixel targets[] = {{800, 300, false}, {-1, 300, false},  {400, 600, false},   {400, -1, false},
                             {799, 600, false}, {800, 0, false},   {5000, 440, false},  {500, -3000, false},
                             {0, 0, true},      {799, 599, true},  {0, 599, true},      {799, 0, true}};
    constexpr int n = sizeof targets / sizeof targets[0];
    set_view("", 0, 0);
    zb().clear();
    double a[n], c[n];
    for (int j = 0; j < n; ++j) {
        // Rounding adds 0.5 and truncates toward zero, so a negative
        // target is reached from one pixel further out.
        const pixel& p = targets[j];
        a[j] = ((p.x < 0 ? p.x - 1 : p.x) - 500) / 300.0;
        c[j] = ((p.y < 0 ? p.y - 1 : p.y) - 440) / 300.0;
    }
    // The row's ends lie off the buffer, so its samples' pixels are each
    // tested.
    const std::uint32_t tag = 0x80a7e000u;
    plot_row(n, 0.25, a, c, tag);
    EXPECT_EQ(touched(), 4) << "cells touched";
    EXPECT_EQ(tagged(), 4) << "cells tagged";
    for (int j = 1; j <= n; ++j) {
        const pixel& p = targets[j - 1];
        if (!p.inside)
            continue;
        EXPECT_EQ(zb().tag(p.x, p.y), tag + j) << "(" << p.x << ", " << p.y << ")";
        EXPECT_EQ(zb().depth(p.x, p.y), 0.25f) << "(" << p.x << ", " << p.y << ")";
    }
}

// The bound of the stored depths, tile by tile: before the buffer rules a
// row out, each tile's bound is the least depth any of its 64 cells holds,
// however the cells were stored.
TEST(Zbuf, BoundIsTheLeastDepthOfEachTile)
{
    set_view("", 0, 0);
    zb().clear();
    // Tile (0, 0), pixels 0..7 by 0..7: all 0.5, one cell 0.25 in its far
    // corner. Tile (1, 0), pixels 8..15 by 0..7: all 0.5, and 0.125 just
    // outside it at (8, 8), in tile (1, 1). Tile (2, 0), pixels 16..23 by
    // 0..7: all 0.5 but one cell left empty.
    fill(0, 23, 0, 7, 0.5f);
    zb().store(7, 7, 0.25);
    zb().store(8, 8, 0.125);
    zb().store(20, 3, -1000.0);
    // Any row brings the bound up to date before it is tested; this one
    // lies far from the tiles.
    const place q = over(600, 500);
    plot_row(1, 0.5, &q.a, &q.c, 0x80000000u);
    struct tile {
        int tx, ty;
        float bound;
    };
    const tile cases[] = {{0, 0, 0.25f}, {1, 0, 0.5f}, {1, 1, -1000.0f}, {2, 0, -1000.0f}, {3, 0, -1000.0f}};
    for (const tile& t : cases)
        EXPECT_EQ(zb().bound(t.tx * 8, t.ty * 8), t.bound) << "tile (" << t.tx << ", " << t.ty << ")";
}

// Rows that end on the buffer's last column or row, or lie along them,
// keep the pixels in use inside the buffer, so that clear never writes past
// it; the same in a buffer whose size is not a whole number of tiles.
TEST(Zbuf, RowsOnTheLastColumnAndRowKeepTheBoxesInside)
{
    set_view("", 0, 0);
    struct edge {
        const char* what;
        int x0, y0, x1, y1;  // the row's first and last pixels
    };
    const edge cases[] = {
        {"ending on the last column", 700, 100, 799, 100},
        {"ending on the last row", 300, 500, 300, 599},
        {"along the last column", 799, 10, 799, 590},
        {"along the last row", 10, 599, 790, 599},
        {"ending in the last corner", 700, 500, 799, 599},
        {"one pixel short of the last column", 700, 100, 798, 100},
    };
    for (const int width : {800, 803}) {
        for (const int height : {600, 597}) {
            depth_buffer z(width, height);
            picture p = window_picture;
            p.width = width;
            p.height = height;
            const projection pr = projection_of(program_view(), p);
            for (const edge& e : cases) {
                // The row's ends, moved with the buffer's far edges.
                const int x0 = e.x0 == 799 ? width - 1 : e.x0, x1 = e.x1 == 799 ? width - 1 : e.x1;
                const int y0 = e.y0 == 599 ? height - 1 : e.y0, y1 = e.y1 == 599 ? height - 1 : e.y1;
                constexpr int n = 50;
                double a[n], c[n];
                for (int j = 0; j < n; ++j) {
                    a[j] = over(x0, y0).a + (over(x1, y1).a - over(x0, y0).a) * j / (n - 1);
                    c[j] = over(x0, y0).c + (over(x1, y1).c - over(x0, y0).c) * j / (n - 1);
                }
                z.plot_row(pr, n, 0.5, a, c, 0x80000000u);
                const std::string name = std::string(e.what) + " of " + std::to_string(width) + "x" +
                                         std::to_string(height);
                EXPECT_GT(tagged(z), 0) << name;
                const zbox& u = z.used();
                EXPECT_TRUE(u.x0 >= 0 && u.x1 < width && u.y0 >= 0 && u.y1 < height)
                    << name << ": pixels in use " << u.x0 << ".." << u.x1 << " by " << u.y0 << ".." << u.y1;
                EXPECT_EQ(z.depth(x1, y1), 0.5f) << name << ": the last sample kept";
                z.clear();
                EXPECT_EQ(touched(z) + tagged(z), 0) << name << ": cleared";
            }
        }
    }
}

// The longest row a buffer takes, zrow_max samples, one a pixel along a
// row of pixels, kept sample by sample in order: every sample of a row in
// front passes with its own counter, none of a row behind.
TEST(Zbuf, TheLongestRowKeepsEachSampleAtItsPixel)
{
    set_view("", 0, 0);
    const int width = zrow_max + 100;
    depth_buffer z(width, 16);
    picture p = window_picture;
    p.width = width;
    p.height = 16;
    const projection pr = projection_of(program_view(), p);
    // Sample j (1..zrow_max) over pixel (49 + j, 5).
    std::vector<double> a(zrow_max), c(zrow_max);
    for (int j = 1; j <= zrow_max; ++j) {
        a[j - 1] = over(49 + j, 5).a;
        c[j - 1] = over(49 + j, 5).c;
    }
    struct pass {
        double b;
        std::uint32_t tag;  // the tag each pixel holds after the row
    };
    const std::uint32_t first = 0x80100000u, behind = 0x80200000u, front = 0x80300000u;
    for (const pass& row : {pass{0.5, first}, pass{0.4, first}, pass{0.6, front}}) {
        const std::uint32_t tag = row.b == 0.4 ? behind : row.tag;
        z.plot_row(pr, zrow_max, row.b, a.data(), c.data(), tag);
        int right = 0;
        for (int j = 1; j <= zrow_max; ++j)
            right += z.tag(49 + j, 5) == (row.tag | static_cast<std::uint32_t>(j));
        EXPECT_EQ(right, zrow_max) << "after the row at depth " << row.b;
        EXPECT_EQ(tagged(z), zrow_max) << "after the row at depth " << row.b;
    }
}

// A row against depths already stored: 100 samples on the pixels
// (101, 100)..(200, 100) in front of, level with and behind a wall of depth
// 0.25 over pixels 96..207 by 96..111, whose bound is up to date. Each
// sample passes exactly where the strict test says; a row the bound rules
// out must change nothing, and one whose last pixel lies past the wall must
// not be ruled out.
TEST(Zbuf, RowAgainstStoredDepthsPassesExactlyWhereTheTestDoes)
{
    struct rowcase {
        const char* what;
        double b;
        int wall_end;     // the wall's last column
        int first, last;  // the samples that pass, none if first > last
        bool skipped;     // ruled out whole: its bound is at or below the wall's
    };
    const rowcase cases[] = {
        // Within the slack of the wall: plotted, and every sample fails.
        {"level with the wall", 0.25, 207, 1, 0, false},
        {"behind it", 0.2, 207, 1, 0, true},
        // Narrowed to float this depth is 0.25 again, but the test is made
        // against the double: every sample passes.
        {"in front by less than a float's step", std::nextafter(0.25, 1.0), 207, 1, 100, false},
        {"in front", 0.3, 207, 1, 100, false},
        {"behind a wall that ends one pixel short of the row", 0.24, 199, 100, 100, false},
    };
    set_view("", 0, 0);
    // Sample j at x = 100 + 100 s, s = j * 0.01: pixel 100 + j.
    constexpr int n = 100;
    double a[n], c[n];
    for (int j = 1; j <= n; ++j) {
        a[j - 1] = (100 + 100 * (j * 0.01) - 500) / 300.0;
        c[j - 1] = (100 - 440) / 300.0;
    }
    const std::uint32_t tag = 0x80a7e000u;
    for (const rowcase& rc : cases) {
        zb().clear();
        fill(96, rc.wall_end, 96, 111, 0.25f);
        EXPECT_EQ(!plot_row(n, rc.b, a, c, tag), rc.skipped) << rc.what << ": skipped whole";
        int passed = 0, right = 0;
        for (int x = 0; x < 800; ++x)
            for (int y = 0; y < 600; ++y) {
                const std::uint32_t t = zb().tag(x, y);
                if (t == 0)
                    continue;
                ++passed;
                const int j = static_cast<int>(t - tag);
                right += x == 100 + j && y == 100 && j >= rc.first && j <= rc.last &&
                         zb().depth(x, y) == static_cast<float>(rc.b);
            }
        const int want = rc.first <= rc.last ? rc.last - rc.first + 1 : 0;
        EXPECT_EQ(passed, want) << rc.what << ": samples that passed";
        EXPECT_EQ(right, want) << rc.what << ": passing samples kept with their tag, pixel and depth";
    }
}

}  // namespace

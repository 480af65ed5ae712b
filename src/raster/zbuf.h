// Software depth buffer: the depth rule, the plot of a row of samples that
// keeps each pixel's winner by its tag, and the flush of the winners to GL.
//
// One object owns the cells, the winners' tags, the bound of the stored
// depths by tiles and the boxes of pixels in use, and keeps them consistent
// by itself: whatever stores a depth goes through a member.
#pragma once

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "raster/proj.h"
#include "raster/target.h"

// Depth of what an empty pixel holds: behind every point of the solid.
inline constexpr float zempty = -1000.0f;

// The most samples a row may have: the rows of the largest picture.
inline constexpr int zrow_max = 2000;
// The largest picture's rows, ceil(400 max_fit), and its Surface samples of
// a row, ceil(200 max_fit), fit (fitted_picture).
constexpr int ceil_of(double x)
{
    return static_cast<int>(x) + (x > static_cast<int>(x));
}
static_assert(ceil_of(window_picture.nrows * max_fit) <= zrow_max &&
                  ceil_of(window_picture.surface_samples * max_fit) <= zrow_max,
              "the largest picture's rows fit a row's samples");

// Slack of a row's depth bound over its ends' depths (see plot_row).
inline constexpr double zslack = 1e-9;

// A box of pixels, x0..x1 by y0..y1; empty while x0 > x1.
struct zbox {
    int x0, x1, y0, y1;
};

class depth_buffer {
public:
    // A buffer of width x height pixels (both at least 1), every cell empty.
    // The only allocations it makes; a buffer of another size is a new one.
    depth_buffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Every cell back to zempty, and no pixel won. Called at the start of
    // each frame; only the pixels in use are cleared.
    void clear();

    // The depth stored at pixel (x, y) and the tag of its winning sample, 0
    // where none has won; (x, y) must lie in the buffer.
    float depth(int x, int y) const { return depths_[cell(x, y)]; }
    std::uint32_t tag(int x, int y) const { return tags_[cell(x, y)]; }

    // Whether pixel (x, y) lies in the buffer.
    bool inside(int x, int y) const
    {
        return (static_cast<unsigned>(x) < static_cast<unsigned>(width_)) &
               (static_cast<unsigned>(y) < static_cast<unsigned>(height_));
    }

    // The depth rule, for one sample at pixel (x, y) and depth z: it passes
    // if it is nearer than everything plotted there so far in this frame.
    // The test is strict and made in double precision against the stored
    // float, so a later sample at an equal depth passes only where narrowing
    // the earlier depth to float rounded it down. A passing sample's depth is
    // stored, narrowed. A pixel outside the buffer never passes.
    bool test(int x, int y, double z);

    // Stores z at pixel (x, y), which must lie in the buffer, without the
    // test, replacing what the cell held (the lightness axis).
    void store(int x, int y, double z);

    // Plots a row of count samples (1..zrow_max) at height b, sample j
    // (1..count) at (a[j - 1], b, c[j - 1]) and tagged tag | j, whose low
    // bits tag leaves free for j; each pixel keeps the tag of its winner.
    // The samples must lie in order along a straight segment: each one's a
    // and c are an affine function, rounded, of a parameter that grows with
    // j, as every patch's rows are.
    //
    // The row's box and depth bound come from its first and last sample
    // alone: the unrounded pixel coordinates and the depth of a point of the
    // segment are affine in the parameter too, so each sample's lie between
    // the first and the last sample's but for rounding, a few units in the
    // last place of values below 1000 (under 1e-10). So every sample's pixel
    // lies in the box of the two ends' pixels widened by one pixel each way,
    // and its depth is at most zslack above the greater of their depths. A
    // row whose box lies inside the buffer and whose bound is at or below
    // the bound of the stored depths there is skipped: none of its samples
    // could pass. Otherwise first every sample's cell and depth, a loop the
    // compiler turns into vector arithmetic, without a test of the pixel
    // where the box lies inside the buffer; then the depth tests, one by one
    // in sample order. A sample outside the buffer is neither tested nor
    // kept. Returns false for a row skipped so, true otherwise.
    bool plot_row(const projection& pr, int count, double b, const double* a, const double* c,
                  std::uint32_t tag);

    // plot_row in two steps, for a caller that places a row's samples
    // itself: what the buffer makes of the row from its first and last
    // sample alone, a[0], c[0], a[count - 1] and c[count - 1], so that a
    // row ruled out need not have the others placed; then, for a row not
    // ruled out, the plot of all its samples. Every row admitted must be
    // plotted, once, before the next is admitted.
    enum class row_fate { ruled_out, inside, clipped };
    row_fate admit_row(const projection& pr, int count, double b, const double* a, const double* c);
    void plot_admitted(const projection& pr, int count, double b, const double* a, const double* c,
                       std::uint32_t tag, row_fate fate);

    // Hands every pixel won since clear to t once, in the display colour
    // (r, g, bl), each 0..255, that colour(tag, &r, &g, &bl) gives for its
    // winner's tag, noted as that tag. Must be called inside the block of
    // points of the samples. A template, so that working out a pixel's
    // colour costs no call of its own.
    template <class Colour>
    void flush(const target& t, const Colour& colour) const;

    // The pixels that may hold something other than the empty depth and tag.
    const zbox& used() const { return used_; }

    // Tiles of the bound of the stored depths: ztile by ztile pixels.
    static constexpr int ztile = 8;

    // The bound of the tile that holds pixel (x, y): no cell of the tile
    // holds a depth below it. Brought up to date as the buffer sees fit; a
    // depth at or below it fails the test at every cell of the tile.
    float bound(int x, int y) const { return floor_[x / ztile * tile_rows_ + y / ztile]; }

private:
    template <bool each, class Colour, class Set, class Point>
    void flush_points(const Colour& colour, const Set& set, const Point& point) const;
    int cell(int x, int y) const { return x * column_ + y; }
    void grow_used(int x0, int x1, int y0, int y1);
    void refresh_bound();
    bool hidden(int x0, int x1, int y0, int y1, double z) const;
    void plot_judged(const projection& pr, int count, double b, const double* a, const double* c,
                     std::uint32_t tag, row_fate fate);
    void plot_row_clipped(const projection& pr, int count, double b, const double* a, const double* c,
                          std::uint32_t tag);

    int width_, height_;
    int column_;  // cells a column: the height rounded up to whole tiles
    int tile_rows_;
    std::vector<float> depths_;        // column by column: pixel (x, y) is cell x * column_ + y
    std::vector<std::uint32_t> tags_;  // the same layout
    std::vector<float> floor_;         // the bound of tile (tx, ty) at tx * tile_rows_ + ty
    std::vector<float> low_;           // room for one column of cells
    std::vector<double> row_depths_;   // room for a row's depths, and alias_span bytes to place them
    std::vector<int> row_cells_;       // room for a row's cells, the same
    zbox used_;                        // the pixels that may hold a depth or a tag
    zbox dirty_;                       // the pixels whose tiles' bounds may be out of date
    bool lowered_ = false;             // a store since the last refresh may have lowered a cell
    int rows_since_bound_ = 0;
};

namespace zbuf_detail {

// A display value v as GL's colour component: v / 255.0, narrowed to float,
// for v = 0..255; the quotients worked out once.
struct levels {
    float f[256];
};

constexpr levels make_levels()
{
    levels l{};
    for (int v = 0; v < 256; ++v)
        l.f[v] = static_cast<float>(v / 255.0);
    return l;
}

inline constexpr levels level = make_levels();

}  // namespace zbuf_detail

template <class Colour>
void depth_buffer::flush(const target& t, const Colour& colour) const
{
    // The walk in copies, so that the one for a target that keeps no
    // record, the desktop's, does not ask at every pixel, and the one for
    // a picture writes its words with no call. A picture's ink is set at
    // every pixel: that costs less than asking whether it changed, which
    // neighbouring pixels' colours answer too unevenly to foresee.
    const float* level = zbuf_detail::level.f;
    const auto gl = [level](int r, int g, int bl) { glColor4f(level[r], level[g], level[bl], 0.0f); };
    if (t.picture) {
        std::uint32_t ink = 0;
        std::uint32_t* const picture = t.picture;
        std::uint32_t* const record = t.record;
        const int w = t.width;
        flush_points<true>(colour, [&ink](int r, int g, int bl) { ink = rgba_word(r, g, bl); },
                     [&](int x, int y, std::uint32_t what) {
                         picture[y * w + x] = ink;
                         if (record)
                             record[y * w + x] = what;
                     });
        t.ink = ink;
    } else if (t.record) {
        flush_points<false>(colour, gl, [&t](int x, int y, std::uint32_t what) { t.point(x, y, what); });
    } else {
        flush_points<false>(colour, gl, [](int x, int y, std::uint32_t) { glVertex2i(x, y); });
    }
}

// Hands every pixel won since clear to point(x, y, tag) in its colour, set
// by set(r, g, bl) where it changes, or at every pixel if each.
template <bool each, class Colour, class Set, class Point>
void depth_buffer::flush_points(const Colour& colour, const Set& set, const Point& point) const
{
    if (used_.x0 > used_.x1)
        return;
    // Column by column: consecutive points are neighbours on the screen,
    // and often of one colour, which is then set only once.
    // Only the used pixels, from the start of the group of eight cells that
    // holds the first; the cells past the last used one are empty, and so
    // are the cells that round a column up to whole tiles.
    static_assert(ztile == 8, "groups of eight cells are whole tiles of a column");
    const int y0 = used_.y0 / 8 * 8, y1 = std::min(column_, (used_.y1 / 8 + 1) * 8);
    int lr = -1, lg = -1, lb = -1;
    for (int x = used_.x0; x <= used_.x1; ++x) {
        const std::uint32_t* col = tags_.data() + cell(x, 0);
        for (int y = y0; y < y1; ++y) {
            // Eight cells at a time where none is won.
            if (y % 8 == 0) {
                std::uint32_t any = 0;
                for (int k = 0; k < 8; ++k)
                    any |= col[y + k];
                if (any == 0) {
                    y += 7;
                    continue;
                }
            }
            if (col[y] == 0)
                continue;
            int r, g, bl;
            colour(col[y], &r, &g, &bl);
            if (each || r != lr || g != lg || bl != lb) {
                set(r, g, bl);
                lr = r, lg = g, lb = bl;
            }
            point(x, y, col[y]);
        }
    }
}

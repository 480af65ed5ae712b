// Software depth buffer: the depth rule, the plot of one sample by it, and
// the plot of a row of samples that keeps each pixel's winner.
#pragma once

#include <cstdint>

#include "raster/proj.h"

// The frame the buffer covers, in pixels.
inline constexpr int zcols = 800;
inline constexpr int zrows = 600;

// Depth of what an empty pixel holds: behind every point of the solid.
inline constexpr float zempty = -1000.0f;

// One float per pixel, column by column: pixel (x, y) is zbuf[x * zrows + y].
extern float zbuf[zcols * zrows];

// The tag of each pixel's winning sample in this frame, 0 where none has
// won.
extern std::uint32_t ztag[zcols * zrows];

// A box of pixels, x0..x1 by y0..y1; empty while x0 > x1.
struct zbox {
    int x0, x1, y0, y1;
};
inline constexpr zbox znone{zcols, -1, zrows, -1};

// Grows box to take in the pixels x0..x1, y0..y1 too.
inline void zgrow(zbox& box, int x0, int x1, int y0, int y1)
{
    box.x0 = x0 < box.x0 ? x0 : box.x0;
    box.x1 = x1 > box.x1 ? x1 : box.x1;
    box.y0 = y0 < box.y0 ? y0 : box.y0;
    box.y1 = y1 > box.y1 ? y1 : box.y1;
}

// The pixels that may hold something other than the empty depth and tag:
// this unit's plots add what they store to them, and whoever stores into
// zbuf or ztag directly reports the cells with ztouch.
extern zbox zused;
inline void ztouch(int x0, int x1, int y0, int y1)
{
    zgrow(zused, x0, x1, y0, y1);
}

// Every cell back to zempty, and no pixel won. Called at the start of each
// frame. Only the used pixels are cleared (all of them the first time),
// and then none is used.
void zclear();

// The cell of pixel (x, y), or -1 for a pixel outside the buffer.
inline int zcell(int x, int y)
{
    const bool inside = (static_cast<unsigned>(x) < zcols) & (static_cast<unsigned>(y) < zrows);
    return inside ? x * zrows + y : -1;
}

// The depth rule: a sample at depth z passes at cell if it is nearer than
// everything plotted there so far in this frame. The test is strict and
// made in double precision against the stored float, so a later sample at
// an equal depth passes only where narrowing the earlier depth to float
// rounded it down. A passing sample's depth is stored, narrowed.
inline bool ztest(int cell, double z)
{
    if (!(z > zbuf[cell]))
        return false;
    zbuf[cell] = static_cast<float>(z);
    return true;
}

// Plots the model point (a, b, c) by the depth rule in the display colour
// (r, g, bl), each 0..255: a passing sample sets the colour and emits its
// pixel. A pixel outside the buffer is neither tested nor drawn. Must be
// called inside a block of points. This is the plain statement of the
// rule; the program's frame plots whole rows with plot_row instead.
void zplot(double a, double b, double c, int r, int g, int bl);

// The depth rule for the sample tagged tag (not 0), already projected to
// its cell and depth z: a passing sample's tag is kept in place of drawing
// it.
inline void zkeep(int cell, double z, std::uint32_t tag)
{
    if (ztest(cell, z))
        ztag[cell] = tag;
}

// A coarse lower bound of the depths stored: for each tile of ztile by
// ztile pixels, a depth that no cell of the tile holds less than. While the
// solid's samples are plotted, stored depths only grow (a passing sample
// stores its depth narrowed to float, which is no less than the float it
// beat), so a bound once true stays true until zclear; zbound brings it up
// to date where the buffer has changed since. A depth at or below a tile's
// bound fails the strict test at every cell of the tile.
inline constexpr int ztile = 8;
inline constexpr int ztcols = zcols / ztile;
inline constexpr int ztrows = zrows / ztile;
extern float zfloor[ztcols * ztrows];

// The pixels whose tiles' bounds may be out of date; zmark adds a box of
// pixels to them.
extern zbox zdirty;
inline void zmark(int x0, int x1, int y0, int y1)
{
    zgrow(zdirty, x0, x1, y0, y1);
}

// The bound of every tile marked since the last call taken anew from the
// buffer, and nothing marked. Right whenever it is called after the last
// store that may lower a cell (the lightness axis's): a changed tile that
// was not marked only keeps an older, lower bound.
void zbound();

// Whether no depth up to z can pass the test at any of the pixels x0..x1,
// y0..y1 (0 <= x0 <= x1 < zcols, 0 <= y0 <= y1 < zrows): z is at or below
// the bound of every tile they touch.
inline bool zhidden(int x0, int x1, int y0, int y1, double z)
{
    for (int tx = x0 / ztile; tx <= x1 / ztile; ++tx)
        for (int ty = y0 / ztile; ty <= y1 / ztile; ++ty)
            if (z > zfloor[tx * ztrows + ty])
                return false;
    return true;
}

// The most samples a row may have.
inline constexpr int zrow_max = 400;

// Plots a row of count samples (1..zrow_max) at height b, sample j
// (1..count) at (a[j - 1], b, c[j - 1]) and tagged tag | j, whose low bits
// tag leaves free for j. The samples must lie in order along a straight
// segment: each one's a and c are an affine function, rounded, of a
// parameter that grows with j, as every patch's rows are.
//
// The row's box and depth bound come from its first and last sample alone:
// the unrounded pixel coordinates and the depth of a point of the segment
// are affine in the parameter too, so each sample's lie between the first
// and the last sample's but for rounding, a few units in the last place of
// values below 1000 (under 1e-10). So every sample's pixel lies in the box
// of the two ends' pixels widened by one pixel each way, and its depth is
// at most zslack above the greater of their depths. A row whose box lies
// inside the buffer and whose bound is at or below the bound of the stored
// depths there (zhidden) is skipped: none of its samples could pass.
// Otherwise first every sample's cell and depth, a loop the compiler turns
// into vector arithmetic, without a test of the pixel where the box lies
// inside the buffer; then the depth tests with zkeep, one by one in sample
// order. A sample outside the buffer is neither tested nor kept.
inline constexpr double zslack = 1e-9;
void plot_row(int count, double b, const double* a, const double* c, std::uint32_t tag);

// Hands every pixel won since zclear to GL once (only the used pixels are
// looked at), in the display colour that
// colour(tag, &r, &g, &bl) gives for its winner's tag. Must be called
// inside the block of points of the samples.
void zflush(void (*colour)(std::uint32_t tag, int* r, int* g, int* bl));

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

// Every cell back to zempty, and no pixel won. Called at the start of each
// frame.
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

// The most samples a row may have.
inline constexpr int zrow_max = 400;

// Plots a row of count samples (at most zrow_max) at height b, sample j
// (1..count) at (a[j - 1], b, c[j - 1]) and tagged tag | j, whose low bits
// tag leaves free for j. First every sample's cell and depth, a loop the
// compiler turns into vector arithmetic; then the depth tests with zkeep,
// one by one in sample order. A sample outside the buffer is neither tested
// nor kept.
void plot_row(int count, double b, const double* a, const double* c, std::uint32_t tag);

// Hands every pixel won since zclear to GL once, in the display colour that
// colour(tag, &r, &g, &bl) gives for its winner's tag. Must be called
// inside the block of points of the samples.
void zflush(void (*colour)(std::uint32_t tag, int* r, int* g, int* bl));

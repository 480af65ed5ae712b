// Software depth buffer and the depth-tested plot of one sample.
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

// Every cell back to zempty, and no pixel won. Called at the start of each
// frame.
void zclear();

// Plots the model point (a, b, c) in the display colour (r, g, bl), each
// 0..255, if it is nearer than everything drawn at its pixel so far in this
// frame: the test is strict and made in double precision against the stored
// float, so a later sample at an equal depth passes only where narrowing the
// earlier depth to float rounded it down. A passing sample sets the colour,
// emits its pixel and stores its depth. A pixel outside the buffer is
// neither tested nor drawn. Must be called inside a block of points. The
// program keeps each pixel's winner with zkeep instead; zplot serves the
// plain procedure that the tests and benchmarks set against it.
void zplot(double a, double b, double c, int r, int g, int bl);

// The tag of each pixel's winning sample in this frame, 0 where none has
// won.
extern std::uint32_t ztag[zcols * zrows];

// The depth test and store of zplot for the sample tagged tag (not 0),
// already projected to its cell and depth z, which keeps the tag of a
// passing sample in place of drawing it.
inline void zkeep(int cell, double z, std::uint32_t tag)
{
    if (z > zbuf[cell]) {
        zbuf[cell] = static_cast<float>(z);
        ztag[cell] = tag;
    }
}

// A coarse lower bound of the depths stored: for each tile of ztile by
// ztile pixels, a depth that no cell of the tile holds less than. Stored
// depths only grow while the solid's samples are plotted (a passing sample
// stores its depth narrowed to float, which is no less than the float it
// beat), so a bound once true stays true until zclear; zbound brings it up to
// date where the buffer has changed since. A depth at or below a tile's
// bound cannot pass the strict test at any of the tile's cells.
inline constexpr int ztile = 8;
inline constexpr int ztcols = zcols / ztile;
inline constexpr int ztrows = zrows / ztile;
extern float zfloor[ztcols * ztrows];

// The tiles whose bound may be out of date: those touching the pixels
// x0..x1, y0..y1 (empty while x0 > x1). zmark adds pixels to it.
extern int zdirty_x0, zdirty_x1, zdirty_y0, zdirty_y1;
inline void zmark(int x0, int x1, int y0, int y1)
{
    zdirty_x0 = x0 < zdirty_x0 ? x0 : zdirty_x0;
    zdirty_x1 = x1 > zdirty_x1 ? x1 : zdirty_x1;
    zdirty_y0 = y0 < zdirty_y0 ? y0 : zdirty_y0;
    zdirty_y1 = y1 > zdirty_y1 ? y1 : zdirty_y1;
}

// The bound of every tile marked since the last call taken anew from the
// buffer, and no tile marked. Correct whenever it is called: a tile missed
// by the marks only keeps an older, lower bound.
void zbound();

// Whether no depth up to z can pass the test at any pixel x0..x1, y0..y1
// (0 <= x0 <= x1 < zcols, 0 <= y0 <= y1 < zrows): z is at or below the bound
// of every tile they touch.
inline bool zhidden(int x0, int x1, int y0, int y1, double z)
{
    for (int tx = x0 / ztile; tx <= x1 / ztile; ++tx)
        for (int ty = y0 / ztile; ty <= y1 / ztile; ++ty)
            if (z > zfloor[tx * ztrows + ty])
                return false;
    return true;
}

// Hands every pixel won since zclear to GL once, in the display colour that
// colour(tag, &r, &g, &bl) gives for its winner's tag. Must be called
// inside the block of points of the samples.
void zflush(void (*colour)(std::uint32_t tag, int* r, int* g, int* bl));

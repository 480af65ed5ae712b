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

// Hands every pixel won since zclear to GL once, in the display colour that
// colour(tag, &r, &g, &bl) gives for its winner's tag. Must be called
// inside the block of points of the samples.
void zflush(void (*colour)(std::uint32_t tag, int* r, int* g, int* bl));

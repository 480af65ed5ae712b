// Software depth buffer and the depth-tested plot of one sample.
#pragma once

// The frame the buffer covers, in pixels.
inline constexpr int zcols = 800;
inline constexpr int zrows = 600;

// Depth of what an empty pixel holds: behind every point of the solid.
inline constexpr float zempty = -1000.0f;

// One float per pixel, column by column: pixel (x, y) is zbuf[x * zrows + y].
extern float zbuf[zcols * zrows];

// Every cell back to zempty. Called at the start of each frame.
void zclear();

// Plots the model point (a, b, c) in the display colour (r, g, bl), each
// 0..255, if it is nearer than everything drawn at its pixel so far in this
// frame: the test is strict and made in double precision against the stored
// float, so a later sample at an equal depth passes only where narrowing the
// earlier depth to float rounded it down. A passing sample sets the colour,
// emits its pixel and stores its depth. A pixel outside the buffer is
// neither tested nor drawn. Must be called inside a block of points.
void zplot(double a, double b, double c, int r, int g, int bl);

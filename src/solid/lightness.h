// The lightness axis of Wireframe mode: a column of grey points from black
// to white, each in the grey of its own lightness.
#pragma once

#include "frame/frame.h"
#include "raster/target.h"
#include "raster/zbuf.h"

// Draws the picture's nrows + 1 points of the axis bottom to top, in a
// block of points of its own, point w noted as drawn::axis + w, and stores
// each one's depth in the depth buffer without a test, so that grid samples
// behind the axis stay hidden.
void lightness_axis(const frame& f, depth_buffer& z, const target& t);

// The lightness (height) of the axis's point w on the picture.
inline double axis_lightness(const picture& p, int w)
{
    return w * p.rowstep;
}

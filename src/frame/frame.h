// The frame: the values every stage of one frame reads, made once per frame
// from the view and the picture: the projection of model points to pixels
// and the density at which the solid is sampled.
//
// The program makes one per frame (app/display.h) and hands it by const
// reference to each stage; a reader of the frame's picture keeps the frame it
// was drawn from. Tests build their own.
#pragma once

#include "frame/picture.h"
#include "frame/view.h"

// The orthographic projection's values: the view's angle cache and the
// picture's mapping (raster/proj.h projects with them). Model space: b is
// the lightness axis (black point at the origin, white at b = 1), a and c
// span the horizontal plane.
struct projection {
    double cp, sp;  // cosine and sine of the azimuth
    double ct, st;  // cosine and sine of the tilt
    double scale;   // pixels per model unit
    int ixc, iyc;   // the origin's pixel
};

inline projection projection_of(const view& v, const picture& p)
{
    return {v.cos_azimuth, v.sin_azimuth, v.cos_tilt, v.sin_tilt, p.scale, p.ixc, p.iyc};
}

// Wireframe's lines: grid rows at t = k * wire_step for k = 0..wire_lines
// and fill rows of wire_lines samples s = j * wire_step, at every size.
inline constexpr int wire_lines = 10;
inline constexpr double wire_step = 0.1;

// How densely a frame samples its patches.
struct density {
    // Fill-pass rows t = i * rowstep for i = 0..nrows; the grid pass's
    // samples s = m * rowstep along a row, m = 1..nrows.
    int nrows;
    double rowstep;
    // Samples of a fill row, s = j * dsamp for j = 1..nsamp; the grid pass's
    // rows t = k * dsamp, k = 0..nsamp.
    int nsamp;
    double dsamp;
    bool grid;  // whether the grid pass follows the fill pass (Wireframe)
};

// The density of the view's mode on the picture: the picture's rows, and
// Surface's samples or Wireframe's lines.
inline density density_of(const view& v, const picture& p)
{
    if (v.surface)
        return {p.nrows, p.rowstep, p.surface_samples, p.surface_step, false};
    return {p.nrows, p.rowstep, wire_lines, wire_step, true};
}

// One frame's values: what it shows and from where, the picture it is drawn
// on, and what follows from the two.
struct frame {
    view v;
    picture p;
    projection pr;
    density d;
};

inline frame frame_of(const view& v, const picture& p)
{
    return {v, p, projection_of(v, p), density_of(v, p)};
}

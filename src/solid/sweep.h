// Sampling of patches: how a face, a page or a cap triangle, parameterised
// by s and t in [0, 1], becomes rows of samples.
//
// Every parameter is a whole-number counter times a step, never a running
// sum, so the first and last rows lie exactly on t = 0 and t = 1 and the
// last sample of a row exactly on s = 1. s = 0 is never sampled.
#pragma once

#include "app/view.h"
#include "solid/frame.h"

// The two halves of a face or page. Upper: t = 0 at the top (b = 1), t = 1
// at the middle level. Lower: t = 0 at the bottom (b = 0), t = 1 at the
// middle level.
enum half { upper, lower };

// Fill-pass rows: t = i * rowstep for i = 0..nrows. The grid pass uses the
// same count and step along s.
inline constexpr int nrows = 400;
inline constexpr double rowstep = 0.0025;

// Fill pass of a single patch: nrows + 1 rows, each plotting
// s = j * dsamp for j = 1..nsamp. row(t, count, step) plots the samples
// s = j * step, j = 1..count, of the row at t.
template <class Row>
void fill(Row row)
{
    for (int i = 0; i <= nrows; ++i)
        row(i * rowstep, nsamp, dsamp);
}

// Sweep of a pair of halves, row(h, t, count, step) plotting one row of
// half h. The fill pass interleaves the halves row by row: upper row i, then
// lower row i, then row i + 1. In Wireframe mode a grid pass follows, the
// same way: nsamp + 1 rows at t = k * dsamp, each of nrows samples at
// s = m * rowstep. So a Wireframe half is 10 lines of constant s and 11 of
// constant t.
template <class Row>
void sweep(Row row)
{
    for (int i = 0; i <= nrows; ++i) {
        const double t = i * rowstep;
        row(upper, t, nsamp, dsamp);
        row(lower, t, nsamp, dsamp);
    }
    if (surface != 0)
        return;
    for (int k = 0; k <= nsamp; ++k) {
        const double t = k * dsamp;
        row(upper, t, nrows, rowstep);
        row(lower, t, nrows, rowstep);
    }
}

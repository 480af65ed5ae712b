// Sampling of patches: how a face, a page or a cap triangle, parameterised
// by s and t in [0, 1], becomes rows of samples, each row handed whole, in
// drawing order, to the one function the frame names.
//
// Every parameter is a whole-number counter times a step, never a running
// sum, so the first and last rows lie exactly on t = 0 and t = 1 and the
// last sample of a row exactly on s = 1. s = 0 is never sampled.
#pragma once

#include <initializer_list>

#include "app/view.h"
#include "raster/vector.h"
#include "raster/zbuf.h"

// Sample steps across a patch and the size of one step in its parameter:
// 200 and 0.005 in Surface mode, 10 and 0.1 in Wireframe mode. The frame
// sets them before the solid's samples in each frame.
extern int nsamp;
extern double dsamp;

// The two halves of a face or page. Upper: t = 0 at the top (b = 1), t = 1
// at the middle level. Lower: t = 0 at the bottom (b = 0), t = 1 at the
// middle level. The caps use them for the top and the bottom cap.
enum half { upper, lower };

// Height of a half's row at t, the same for faces and pages: from the top
// (b = 1) or the bottom (b = 0) at t = 0 to the middle level at t = 1. The
// upper half's sum is formed as written; 1 - 0.5 * t differs for some t in
// the last bit.
inline double height(half h, double t)
{
    const double u = 1 - t;
    return h == upper ? u + 0.5 * t : 0.5 * t;
}

// What a patch belongs to.
enum part { shell_part, page_part, cap_part };

// Fill-pass rows: t = i * rowstep for i = 0..nrows. The grid pass uses the
// same count and step along s.
inline constexpr int nrows = 400;
inline constexpr double rowstep = 0.0025;
static_assert(nrows <= zrow_max, "a grid row's samples fit a plotted row");

// One sample of a patch: what it belongs to and its parameters.
struct sample {
    part kind;
    int patch;  // face, page or cap triangle, 0..5
    half h;
    double s, t;
};

// One row of a patch: which patch and half, which pass and counter (the
// grid pass's rows are t = n * dsamp, the fill pass's t = n * rowstep), the
// row's values, and its samples s = j * step for j = 1..count, sample j at
// the model point (a[j - 1], b, c[j - 1]).
struct row {
    part kind;
    int patch;
    half h;
    bool grid;
    int n;
    double t, u, b;  // the parameter, 1 - t and the height
    int count;
    double step;
    double a[nrows], c[nrows];
};

// Where a sweep hands its rows, each once its samples are placed.
using row_fn = void (*)(const row& r);

// Places the samples of row r, s = j * r.step for j = 1..r.count:
// point(r, s, &a, &c) gives the horizontal place of sample s. A loop the
// compiler can turn into vector arithmetic.
template <class Point>
HSL_VECTOR_CLONES inline void place(row& r, Point point)
{
    for (int j = 1; j <= r.count; ++j)
        point(r, j * r.step, &r.a[j - 1], &r.c[j - 1]);
}

// Sets up row r, places its samples and hands it to plot.
template <class Point>
inline void take_row(row_fn plot, row& r, bool grid, int n, double t, double b, int count, double step,
                     Point point)
{
    r.grid = grid;
    r.n = n;
    r.t = t;
    r.u = 1 - t;
    r.b = b;
    r.count = count;
    r.step = step;
    place(r, point);
    plot(r);
}

// Fill pass of a single level patch at height b: nrows + 1 rows, each of
// the samples s = j * dsamp for j = 1..nsamp.
template <class Point>
void fill(row_fn plot, part kind, int patch, half h, double b, Point point)
{
    row r;
    r.kind = kind;
    r.patch = patch;
    r.h = h;
    for (int i = 0; i <= nrows; ++i)
        take_row(plot, r, false, i, i * rowstep, b, nsamp, dsamp, point);
}

// Sweep of a pair of halves, each row at its half's height. The fill pass
// interleaves the halves row by row: upper row i, then lower row i, then row
// i + 1. In Wireframe mode a grid pass follows, the same way: nsamp + 1 rows
// at t = k * dsamp, each of nrows samples at s = m * rowstep. So a Wireframe
// half is 10 lines of constant s and 11 of constant t.
template <class Point>
void sweep(row_fn plot, part kind, int patch, Point point)
{
    row r;
    r.kind = kind;
    r.patch = patch;
    for (int i = 0; i <= nrows; ++i) {
        const double t = i * rowstep;
        for (half h : {upper, lower}) {
            r.h = h;
            take_row(plot, r, false, i, t, height(h, t), nsamp, dsamp, point);
        }
    }
    if (surface != 0)
        return;
    for (int k = 0; k <= nsamp; ++k) {
        const double t = k * dsamp;
        for (half h : {upper, lower}) {
            r.h = h;
            take_row(plot, r, true, k, t, height(h, t), nrows, rowstep, point);
        }
    }
}

// Sampling of patches: how a face, a page or a cap triangle, parameterised
// by s and t in [0, 1], becomes rows of samples.
//
// Every parameter is a whole-number counter times a step, never a running
// sum, so the first and last rows lie exactly on t = 0 and t = 1 and the
// last sample of a row exactly on s = 1. s = 0 is never sampled.
#pragma once

#include <cstdint>

#include "app/view.h"
#include "raster/zbuf.h"
#include "solid/frame.h"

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
enum stage { shell_stage, page_stage, cap_stage };

// Fill-pass rows: t = i * rowstep for i = 0..nrows. The grid pass uses the
// same count and step along s.
inline constexpr int nrows = 400;
inline constexpr double rowstep = 0.0025;

// One sample of a patch: what it belongs to and its parameters.
struct sample {
    stage kind;
    int patch;  // face, page or cap triangle, 0..5
    half h;
    double s, t;
};

// A sample's tag names it fully in 32 bits: stage, patch, half, pass, row
// counter and sample counter. The depth buffer keeps the tag of each
// pixel's winner, and the winner's colour is worked out from it once the
// frame's samples are all plotted. The top bit is always set: no tag is 0.
inline constexpr std::uint32_t tagged = 1u << 31;

// The tag of a row's samples, but for the sample counter in the low 9 bits.
inline std::uint32_t row_tag(stage st, int patch, half h, bool grid, int row)
{
    return tagged | static_cast<std::uint32_t>(st) << 23 | static_cast<std::uint32_t>(patch) << 20 |
           static_cast<std::uint32_t>(h) << 19 | static_cast<std::uint32_t>(grid) << 18 |
           static_cast<std::uint32_t>(row) << 9;
}

// The sample a tag names, with s and t formed exactly as the sweep formed
// them.
sample untag(std::uint32_t tag);

// Where the processor has wider vector units, the per-sample arithmetic
// gets a copy of its own that uses them; the results are the same, since
// there is no contraction into fused multiply-adds.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define HSL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define HSL_VECTOR_CLONES
#endif

// Plots samples s = j * step, j = 1..count, of one row at height b, whose
// tags are rowtag | j. point(s, &a, &c) gives a sample's horizontal place;
// colour(s, &r, &g, &bl) its display colour, asked for only with
// emit_each_sample (otherwise it is worked out later from the tag).
template <class Point, class Colour>
HSL_VECTOR_CLONES inline void plot_row(double b, int count, double step, std::uint32_t rowtag, Point point, Colour colour)
{
    if (emit_each_sample == 1) {
        for (int j = 1; j <= count; ++j) {
            const double s = j * step;
            double a, c;
            point(s, &a, &c);
            int r, g, bl;
            colour(s, &r, &g, &bl);
            zplot(a, b, c, r, g, bl);
        }
        return;
    }
    // First every sample's cell and depth, a loop the compiler can turn
    // into vector arithmetic; then the depth tests, one by one in sample
    // order. No row has more than nrows samples.
    int cells[nrows];
    double depths[nrows];
    for (int j = 1; j <= count; ++j) {
        const double s = j * step;
        double a, c;
        point(s, &a, &c);
        int x, y;
        proj(&x, &y, a, b, c);
        const bool inside = (static_cast<unsigned>(x) < zcols) & (static_cast<unsigned>(y) < zrows);
        cells[j - 1] = inside ? x * zrows + y : -1;
        depths[j - 1] = getz(a, b, c);
    }
    for (int j = 1; j <= count; ++j) {
        const int cell = cells[j - 1];
        if (cell >= 0)
            zkeep(cell, depths[j - 1], rowtag | static_cast<std::uint32_t>(j));
    }
}

// Fill pass of a single patch: nrows + 1 rows, each with the samples
// s = j * dsamp for j = 1..nsamp. row(t, count, step, rowtag) plots the
// samples s = j * step, j = 1..count, of the row at t.
template <class Row>
void fill(stage st, int patch, half h, Row row)
{
    for (int i = 0; i <= nrows; ++i)
        row(i * rowstep, nsamp, dsamp, row_tag(st, patch, h, false, i));
}

// Sweep of a pair of halves, row(h, t, count, step, rowtag) plotting one row
// of half h. The fill pass interleaves the halves row by row: upper row i,
// then lower row i, then row i + 1. In Wireframe mode a grid pass follows,
// the same way: nsamp + 1 rows at t = k * dsamp, each of nrows samples at
// s = m * rowstep. So a Wireframe half is 10 lines of constant s and 11 of
// constant t.
template <class Row>
void sweep(stage st, int patch, Row row)
{
    for (int i = 0; i <= nrows; ++i) {
        const double t = i * rowstep;
        row(upper, t, nsamp, dsamp, row_tag(st, patch, upper, false, i));
        row(lower, t, nsamp, dsamp, row_tag(st, patch, lower, false, i));
    }
    if (surface != 0)
        return;
    for (int k = 0; k <= nsamp; ++k) {
        const double t = k * dsamp;
        row(upper, t, nrows, rowstep, row_tag(st, patch, upper, true, k));
        row(lower, t, nrows, rowstep, row_tag(st, patch, lower, true, k));
    }
}

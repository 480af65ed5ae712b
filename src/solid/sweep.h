// Sampling of patches: how a face, a page or a cap triangle, parameterised
// by s and t in [0, 1], becomes rows of samples, and how a row's samples are
// handed on.
//
// Every parameter is a whole-number counter times a step, never a running
// sum, so the first and last rows lie exactly on t = 0 and t = 1 and the
// last sample of a row exactly on s = 1. s = 0 is never sampled.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "app/view.h"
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

// One sample of a patch: what it belongs to and its parameters.
struct sample {
    part kind;
    int patch;  // face, page or cap triangle, 0..5
    half h;
    double s, t;
};

// One row of a patch as the sweep asks for it: which patch and half, which
// pass and counter (the grid pass's rows are t = n * dsamp, the fill pass's
// t = n * rowstep), the row's values, and its samples s = j * step for
// j = 1..count.
struct row {
    part kind;
    int patch;
    half h;
    bool grid;
    int n;
    double t, u, b;  // the parameter, 1 - t and the height
    int count;
    double step;
};

// A sample's tag names it fully in 32 bits: part, patch, half, pass, row
// counter and sample counter. The depth buffer keeps the tag of each
// pixel's winner, and the winner's colour is worked out from it once the
// frame's samples are all plotted. The top bit is set in every tag, so that
// no tag is 0, which marks a pixel nothing has won.
inline constexpr std::uint32_t nonzero_bit = 1u << 31;

// The tag of a row's samples, but for the sample counter in the low 9 bits.
inline std::uint32_t row_tag(part kind, int patch, half h, bool grid, int n)
{
    return nonzero_bit | static_cast<std::uint32_t>(kind) << 23 | static_cast<std::uint32_t>(patch) << 20 |
           static_cast<std::uint32_t>(h) << 19 | static_cast<std::uint32_t>(grid) << 18 |
           static_cast<std::uint32_t>(n) << 9;
}

// The sample a tag names, with s and t formed exactly as the sweep formed
// them.
sample untag(std::uint32_t tag);

// How a row's samples are handed on; the caller of a sweep chooses.
//
// keep_winners, the program's way: every sample's pixel and depth are worked
// out and depth-tested as zplot would, and each pixel keeps its winner's tag
// (zkeep); the winners' colours are worked out once the frame is done
// (zflush).
//
// A sample_fn, the plain procedure of the tests and benchmarks: each sample,
// in drawing order, is handed to the function with its model point (a, b, c).
struct keep_winners {};
using sample_fn = void (*)(const sample& p, double a, double b, double c);

// Where the processor has wider vector units, the per-sample arithmetic
// gets a copy of its own that uses them; the results are the same, since
// there is no contraction into fused multiply-adds.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define HSL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define HSL_VECTOR_CLONES
#endif

// Plots the samples of row r; point(r, s, &a, &c) gives the horizontal
// place of its sample s. First every sample's cell and depth, a loop the
// compiler can turn into vector arithmetic; then the depth tests, one by one
// in sample order. A sample outside the buffer is neither tested nor kept.
// No row has more than nrows samples.
template <class Point>
HSL_VECTOR_CLONES inline void plot_row(keep_winners, const row& r, Point point)
{
    const int count = r.count;
    const double step = r.step, b = r.b;
    int cells[nrows];
    double depths[nrows];
    for (int j = 1; j <= count; ++j) {
        const double s = j * step;
        double a, c;
        point(r, s, &a, &c);
        int x, y;
        proj(&x, &y, a, b, c);
        const bool inside = (static_cast<unsigned>(x) < zcols) & (static_cast<unsigned>(y) < zrows);
        cells[j - 1] = inside ? x * zrows + y : -1;
        depths[j - 1] = getz(a, b, c);
    }
    const std::uint32_t tag = row_tag(r.kind, r.patch, r.h, r.grid, r.n);
    for (int j = 1; j <= count; ++j) {
        const int cell = cells[j - 1];
        if (cell >= 0)
            zkeep(cell, depths[j - 1], tag | static_cast<std::uint32_t>(j));
    }
}

// Hands the samples of row r to each, one by one in sample order.
template <class Point>
void plot_row(sample_fn each, const row& r, Point point)
{
    sample p{r.kind, r.patch, r.h, 0, r.t};
    for (int j = 1; j <= r.count; ++j) {
        p.s = j * r.step;
        double a, c;
        point(r, p.s, &a, &c);
        each(p, a, r.b, c);
    }
}

// Fill pass of a single level patch at height b: nrows + 1 rows, each of
// the samples s = j * dsamp for j = 1..nsamp.
template <class Emit, class Point>
void fill(Emit emit, part kind, int patch, half h, double b, Point point)
{
    for (int i = 0; i <= nrows; ++i) {
        const double t = i * rowstep;
        plot_row(emit, row{kind, patch, h, false, i, t, 1 - t, b, nsamp, dsamp}, point);
    }
}

// Sweep of a pair of halves, each row at its half's height. The fill pass
// interleaves the halves row by row: upper row i, then lower row i, then row
// i + 1. In Wireframe mode a grid pass follows, the same way: nsamp + 1 rows
// at t = k * dsamp, each of nrows samples at s = m * rowstep. So a Wireframe
// half is 10 lines of constant s and 11 of constant t.
template <class Emit, class Point>
void sweep(Emit emit, part kind, int patch, Point point)
{
    for (int i = 0; i <= nrows; ++i) {
        const double t = i * rowstep;
        for (half h : {upper, lower})
            plot_row(emit, row{kind, patch, h, false, i, t, 1 - t, height(h, t), nsamp, dsamp}, point);
    }
    if (surface != 0)
        return;
    for (int k = 0; k <= nsamp; ++k) {
        const double t = k * dsamp;
        for (half h : {upper, lower})
            plot_row(emit, row{kind, patch, h, true, k, t, 1 - t, height(h, t), nrows, rowstep}, point);
    }
}

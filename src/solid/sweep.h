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

// The parts of a row's loop go into the copy that calls them.
#if defined(__GNUC__)
#define HSL_INLINE inline __attribute__((always_inline))
#else
#define HSL_INLINE inline
#endif

// Where a row's samples can fall, from its first and last sample alone.
// Every patch's point(r, s) is affine in s: a row is a straight segment in
// model space, so the unrounded pixel coordinates and the depth of a point
// are affine in s as well. Each sample s = j * step lies between the first
// and the last (the product rounds monotonically in j), so but for rounding
// its unrounded pixel coordinates and depth lie between theirs. The rounding
// in working out a point is a few units in the last place of values below
// 1000, under 1e-10: so every sample's pixel lies in the box of the two
// ends' pixels widened by one pixel on each side, and its depth at most
// zslack above the greater of the two ends' depths.
inline constexpr double zslack = 1e-9;

struct row_box {
    int x0, x1, y0, y1;  // pixels, inclusive
    double z;            // no sample's depth is greater
    bool inside;         // the box lies inside the buffer
};

template <class Point>
HSL_INLINE row_box box_of(const row& r, Point point)
{
    int x[2], y[2];
    double z[2];
    for (int e = 0; e < 2; ++e) {
        double a, c;
        point(r, (e == 0 ? 1 : r.count) * r.step, &a, &c);
        proj(&x[e], &y[e], a, r.b, c);
        z[e] = getz(a, r.b, c);
    }
    row_box box;
    box.x0 = (x[0] < x[1] ? x[0] : x[1]) - 1;
    box.x1 = (x[0] < x[1] ? x[1] : x[0]) + 1;
    box.y0 = (y[0] < y[1] ? y[0] : y[1]) - 1;
    box.y1 = (y[0] < y[1] ? y[1] : y[0]) + 1;
    box.z = (z[0] < z[1] ? z[1] : z[0]) + zslack;
    box.inside = box.x0 >= 0 && box.x1 < zcols && box.y0 >= 0 && box.y1 < zrows;
    return box;
}

// The samples of row r, a row whose box leaves the buffer, one by one in
// sample order: a sample outside the buffer is neither tested nor kept.
template <class Point>
void plot_row_clipped(const row& r, Point point, std::uint32_t tag)
{
    for (int j = 1; j <= r.count; ++j) {
        double a, c;
        point(r, j * r.step, &a, &c);
        int x, y;
        proj(&x, &y, a, r.b, c);
        if ((static_cast<unsigned>(x) < zcols) & (static_cast<unsigned>(y) < zrows))
            zkeep(x * zrows + y, getz(a, r.b, c), tag | static_cast<std::uint32_t>(j));
    }
}

// Plots the samples of row r; point(r, s, &a, &c) gives the horizontal
// place of its sample s and must be affine in s (see row_box). A row whose
// box lies inside the buffer, but for no sample above the buffer's bound
// there (zhidden), is skipped whole: none of its samples could pass the
// test. Otherwise, first every sample's cell and depth, a loop the compiler
// can turn into vector arithmetic; then the depth tests, one by one in
// sample order. A row whose box leaves the buffer is plotted sample by
// sample with a test of each pixel. No row has more than nrows samples.
template <class Point>
HSL_VECTOR_CLONES inline void plot_row(keep_winners, const row& r, Point point)
{
    const std::uint32_t tag = row_tag(r.kind, r.patch, r.h, r.grid, r.n);
    const row_box box = box_of(r, point);
    if (!box.inside)
        return plot_row_clipped(r, point, tag);
    if (zhidden(box.x0, box.x1, box.y0, box.y1, box.z))
        return;
    zmark(box.x0, box.x1, box.y0, box.y1);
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
        cells[j - 1] = x * zrows + y;
        depths[j - 1] = getz(a, b, c);
    }
    for (int j = 1; j <= count; ++j)
        zkeep(cells[j - 1], depths[j - 1], tag | static_cast<std::uint32_t>(j));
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

// Before each patch the program brings the depth buffer's bound up to date
// with the patches before it; the plain procedure has no use for it.
inline void start_patch(keep_winners) { zbound(); }
inline void start_patch(sample_fn) {}

// Fill pass of a single level patch at height b: nrows + 1 rows, each of
// the samples s = j * dsamp for j = 1..nsamp.
template <class Emit, class Point>
void fill(Emit emit, part kind, int patch, half h, double b, Point point)
{
    start_patch(emit);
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
    start_patch(emit);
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

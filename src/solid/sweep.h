// Sampling of patches: how a face, a page or a cap triangle, parameterised
// by s and t in [0, 1], becomes rows of samples, each row handed whole, in
// drawing order, to the one sink the frame names.
//
// Every parameter is a whole-number counter times a step, never a running
// sum, so the first and last rows lie exactly on t = 0 and t = 1 and the
// last sample of a row exactly on s = 1. s = 0 is never sampled.
#pragma once

#include <initializer_list>
#include <limits>

#include "frame/frame.h"
#include "raster/vector.h"
#include "raster/zbuf.h"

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

// What a patch belongs to: the shell's faces, the six pages, the prism's
// caps, and the web page's section at one lightness and page of one hue.
enum part { shell_part, page_part, cap_part, slice_part, hue_page_part };
inline constexpr int nparts = 5;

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
    bool asked;  // whether the sink's wants saw the row first
    double step;
    double a[zrow_max], c[zrow_max];
};

// Where a sweep hands its rows, each once its samples are placed: take(to,
// row), once a row, which says whether the sink had any use for the row. A
// row above the height top is neither placed nor handed on (the solid cut
// at a slice's lightness).
//
// Rows the sink has no use for (rows out of sight, behind what is drawn)
// come in runs. So where the sink has wants, a row of at least ends_first
// samples that follows one of the same patch and half that was of no use
// is first asked of it with only its first and last samples placed (the
// row's asked), and a row it does not want is placed no further nor handed
// on. Shorter rows cost less to place than to ask for, and asking for rows
// that are wanted costs more than it saves.
struct row_sink {
    bool (*take)(void* to, const row& r);
    void* to;
    double top = std::numeric_limits<double>::infinity();
    bool (*wants)(void* to, const row& r) = nullptr;
};

inline constexpr int ends_first = 32;

// Places the samples of row r, s = j * r.step for j = 1..r.count:
// point(r, s, &a, &c) gives the horizontal place of sample s. A loop the
// compiler can turn into vector arithmetic.
//
// The places go through pointers that touch nothing else, so that the
// compiler need not fear that a store moves the row's own t, u or step.
template <class Point>
HSL_VECTOR_CLONES inline void place_into(const row& r, int count, double step, double* __restrict a,
                                         double* __restrict c, Point point)
{
    for (int j = 1; j <= count; ++j)
        point(r, j * step, &a[j - 1], &c[j - 1]);
}

template <class Point>
inline void place(row& r, Point point)
{
    place_into(r, r.count, r.step, r.a, r.c, point);
}

// Sets up row r, places its samples and hands it to plot, unless it lies
// above plot.top. unused says whether the row before it of the same patch
// and half was of no use to plot, and is set for this one. A row asked for
// is placed at its ends first, sample 1 and sample count as the loop places
// them.
template <class Point>
inline void take_row(const row_sink& plot, row& r, bool& unused, bool grid, int n, double t, double b, int count,
                     double step, Point point)
{
    if (b > plot.top)
        return;
    r.grid = grid;
    r.n = n;
    r.t = t;
    r.u = 1 - t;
    r.b = b;
    r.count = count;
    r.step = step;
    r.asked = unused && plot.wants && count >= ends_first;
    if (r.asked) {
        point(r, 1 * step, &r.a[0], &r.c[0]);
        point(r, count * step, &r.a[count - 1], &r.c[count - 1]);
        if (!plot.wants(plot.to, r))
            return;
    }
    place(r, point);
    unused = !plot.take(plot.to, r);
}

// A level patch at height b: the fill pass, d.nrows + 1 rows, each of the
// samples s = j * d.dsamp for j = 1..d.nsamp; with rings, a grid pass
// after it: d.nsamp + 1 rows at t = n * d.dsamp, each of d.nrows samples at
// s = m * d.rowstep.
template <class Point>
void level(const row_sink& plot, const density& d, part kind, int patch, half h, double b, bool rings,
           Point point)
{
    row r;
    r.kind = kind;
    r.patch = patch;
    r.h = h;
    bool unused = false;
    for (int i = 0; i <= d.nrows; ++i)
        take_row(plot, r, unused, false, i, i * d.rowstep, b, d.nsamp, d.dsamp, point);
    if (!rings)
        return;
    unused = false;
    for (int n = 0; n <= d.nsamp; ++n)
        take_row(plot, r, unused, true, n, n * d.dsamp, b, d.nrows, d.rowstep, point);
}

// Sweep of a pair of halves, each row at its half's height. The fill pass
// interleaves the halves row by row: upper row i, then lower row i, then row
// i + 1. In Wireframe mode a grid pass follows, the same way: d.nsamp + 1
// rows at t = k * d.dsamp, each of d.nrows samples at s = m * d.rowstep. So
// a Wireframe half is 10 lines of constant s and 11 of constant t.
template <class Point>
void sweep(const row_sink& plot, const density& d, part kind, int patch, Point point)
{
    row r;
    r.kind = kind;
    r.patch = patch;
    bool unused[2] = {false, false};  // by half
    for (int i = 0; i <= d.nrows; ++i) {
        const double t = i * d.rowstep;
        for (half h : {upper, lower}) {
            r.h = h;
            take_row(plot, r, unused[h], false, i, t, height(h, t), d.nsamp, d.dsamp, point);
        }
    }
    if (!d.grid)
        return;
    unused[upper] = unused[lower] = false;
    for (int k = 0; k <= d.nsamp; ++k) {
        const double t = k * d.dsamp;
        for (half h : {upper, lower}) {
            r.h = h;
            take_row(plot, r, unused[h], true, k, t, height(h, t), d.nrows, d.rowstep, point);
        }
    }
}

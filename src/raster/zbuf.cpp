// Software depth buffer: per-frame reset, the depth-tested plots and the
// bound of the stored depths. The flush of the kept winners is a template,
// in the header.
#include "raster/zbuf.h"

#include <algorithm>
#include <cstdint>

#include "raster/vector.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace {

constexpr zbox none{1 << 30, -1, 1 << 30, -1};

// Grows box to take in the pixels x0..x1, y0..y1 too.
inline void grow(zbox& box, int x0, int x1, int y0, int y1)
{
    box.x0 = x0 < box.x0 ? x0 : box.x0;
    box.x1 = x1 > box.x1 ? x1 : box.x1;
    box.y0 = y0 < box.y0 ? y0 : box.y0;
    box.y1 = y1 > box.y1 ? y1 : box.y1;
}

// Rows plotted between two refreshes of the bound: about one patch of a
// frame. The bound only rules rows out; taken anew more often it rules out
// more but costs a scan of the changed cells each time.
constexpr int rows_per_bound = 800;

// The span of addresses within which the processor first compares a load
// with the stores before it: a store a multiple of this many bytes away is
// taken for one to the same place until the whole address is checked.
constexpr std::uintptr_t alias_span = 4096;

// Each sample's cell and depth, a loop the compiler turns into vector
// arithmetic.
//
// In WebAssembly two samples at a time, written out, with the same
// operations in the same order as proj and getz lane by lane (getz's sum is
// proj's w, its products taken the other way round), so the same values.
// Only the conversion to int differs, and not in its result: the browsers
// make each lane's truncation a long guarded sequence, over a third of the
// loop's time. The rows projected here lie inside the buffer (plot_row), so
// each unrounded coordinate X lies between 0 and the picture's side, where
// truncating is rounding down, which f64x2.floor does for both lanes in one
// instruction. The cell
// x * column + y is then formed in double precision, exactly, for it is a
// whole number below 2^31, and adding 1.5 * 2^52 puts it in the low 32 bits
// of the sum, where it is read as an int.
inline void project(const projection& pr, int column, int count, double b, const double* __restrict a,
                    const double* __restrict c, int* __restrict cells, double* __restrict z)
{
    int j = 0;
#if defined(__wasm_simd128__)
    const v128_t cp = wasm_f64x2_splat(pr.cp), sp = wasm_f64x2_splat(pr.sp);
    const v128_t ct = wasm_f64x2_splat(pr.ct), st = wasm_f64x2_splat(pr.st);
    const v128_t scale = wasm_f64x2_splat(pr.scale), half = wasm_f64x2_splat(0.5);
    const v128_t ixc = wasm_f64x2_splat(pr.ixc), iyc = wasm_f64x2_splat(pr.iyc);
    const v128_t stb = wasm_f64x2_splat(pr.st * b), bct = wasm_f64x2_splat(b * pr.ct);
    const v128_t magic = wasm_f64x2_splat(6755399441055744.0);  // 1.5 * 2^52
    const v128_t columns = wasm_f64x2_splat(column);
    for (; j + 2 <= count; j += 2) {
        const v128_t aj = wasm_v128_load(a + j), cj = wasm_v128_load(c + j);
        const v128_t u = wasm_f64x2_sub(wasm_f64x2_mul(cp, aj), wasm_f64x2_mul(sp, cj));
        const v128_t x = wasm_f64x2_add(wasm_f64x2_add(wasm_f64x2_mul(u, scale), ixc), half);
        const v128_t w = wasm_f64x2_add(wasm_f64x2_mul(cp, cj), wasm_f64x2_mul(sp, aj));
        const v128_t v = wasm_f64x2_sub(stb, wasm_f64x2_mul(w, ct));
        const v128_t y = wasm_f64x2_add(wasm_f64x2_sub(iyc, wasm_f64x2_mul(v, scale)), half);
        // x * column + y for both, each in the low half of its lane.
        const v128_t cell = wasm_f64x2_add(wasm_f64x2_mul(wasm_f64x2_floor(x), columns), wasm_f64x2_floor(y));
        const v128_t low = wasm_f64x2_add(cell, magic);
        wasm_v128_store64_lane(cells + j, wasm_i32x4_shuffle(low, low, 0, 2, 0, 2), 0);
        wasm_v128_store(z + j, wasm_f64x2_add(wasm_f64x2_mul(w, st), bct));
    }
#endif
    for (; j < count; ++j) {
        int x, y;
        proj(pr, &x, &y, a[j], b, c[j]);
        cells[j] = x * column + y;
        z[j] = getz(pr, a[j], b, c[j]);
    }
}

// The depth tests of a row's samples, sample j (1..count) at cell
// cells[j - 1] and depth z[j - 1], one by one in order; a passing sample's
// tag, tag | j, is kept.
inline void keep(float* depths, std::uint32_t* tags, int count, const int* cells, const double* z,
                 std::uint32_t tag)
{
    for (int j = 1; j <= count; ++j) {
        const int k = cells[j - 1];
        const double zj = z[j - 1];
        if (zj > depths[k]) {
            depths[k] = static_cast<float>(zj);
            tags[k] = tag | static_cast<std::uint32_t>(j);
        }
    }
}

}  // namespace

depth_buffer::depth_buffer(int width, int height)
    : width_(width),
      height_(height),
      column_((height + ztile - 1) / ztile * ztile),
      tile_rows_(column_ / ztile),
      depths_(static_cast<std::size_t>(width) * column_, zempty),
      tags_(static_cast<std::size_t>(width) * column_, 0u),
      floor_(static_cast<std::size_t>((width + ztile - 1) / ztile) * tile_rows_, zempty),
      low_(static_cast<std::size_t>(column_)),
      row_depths_(zrow_max + alias_span / sizeof(double)),
      row_cells_(zrow_max + alias_span / sizeof(int)),
      used_(none),
      dirty_(none)
{
}

void depth_buffer::grow_used(int x0, int x1, int y0, int y1)
{
    grow(used_, x0, x1, y0, y1);
}

void depth_buffer::clear()
{
    for (int x = used_.x0; x <= used_.x1; ++x) {
        const auto from = static_cast<std::ptrdiff_t>(cell(x, used_.y0));
        const auto to = static_cast<std::ptrdiff_t>(cell(x, used_.y1)) + 1;
        std::fill(depths_.begin() + from, depths_.begin() + to, zempty);
        std::fill(tags_.begin() + from, tags_.begin() + to, 0u);
    }
    used_ = none;
    std::fill(floor_.begin(), floor_.end(), zempty);
    dirty_ = none;
    lowered_ = false;
    rows_since_bound_ = 0;
}

bool depth_buffer::test(int x, int y, double z)
{
    if (!inside(x, y))
        return false;
    float& d = depths_[cell(x, y)];
    if (!(z > d))
        return false;
    d = static_cast<float>(z);
    grow_used(x, x, y, y);
    grow(dirty_, x, x, y, y);
    return true;
}

void depth_buffer::store(int x, int y, double z)
{
    depths_[cell(x, y)] = static_cast<float>(z);
    grow_used(x, x, y, y);
    grow(dirty_, x, x, y, y);
    lowered_ = true;
}

HSL_VECTOR_CLONES void depth_buffer::refresh_bound()
{
    rows_since_bound_ = 0;
    lowered_ = false;
    if (dirty_.x0 > dirty_.x1)
        return;
    const int ty0 = dirty_.y0 / ztile, ty1 = dirty_.y1 / ztile;
    const int tx0 = dirty_.x0 / ztile, tx1 = dirty_.x1 / ztile;
    const int y0 = ty0 * ztile, y1 = (ty1 + 1) * ztile;
    for (int tx = tx0; tx <= tx1; ++tx) {
        // The least depth of each row of the column of tiles, over its
        // columns of cells, then of each tile over its rows.
        float* low = low_.data();
        const float* first = depths_.data() + cell(tx * ztile, 0);
        std::copy(first + y0, first + y1, low + y0);
        const int xend = std::min((tx + 1) * ztile, width_);
        for (int x = tx * ztile + 1; x < xend; ++x) {
            const float* col = depths_.data() + cell(x, 0);
            for (int y = y0; y < y1; ++y)
                low[y] = col[y] < low[y] ? col[y] : low[y];
        }
        for (int ty = ty0; ty <= ty1; ++ty) {
            float least = low[ty * ztile];
            for (int i = 1; i < ztile; ++i)
                least = low[ty * ztile + i] < least ? low[ty * ztile + i] : least;
            floor_[tx * tile_rows_ + ty] = least;
        }
    }
    dirty_ = none;
}

bool depth_buffer::hidden(int x0, int x1, int y0, int y1, double z) const
{
    for (int tx = x0 / ztile; tx <= x1 / ztile; ++tx)
        for (int ty = y0 / ztile; ty <= y1 / ztile; ++ty)
            if (z > floor_[tx * tile_rows_ + ty])
                return false;
    return true;
}

// The samples of a row whose box leaves the buffer: each sample's pixel
// tested, one outside neither tested nor kept.
void depth_buffer::plot_row_clipped(const projection& pr, int count, double b, const double* a, const double* c,
                                    std::uint32_t tag)
{
    for (int j = 0; j < count; ++j) {
        int x, y;
        proj(pr, &x, &y, a[j], b, c[j]);
        if (test(x, y, getz(pr, a[j], b, c[j])))
            tags_[cell(x, y)] = tag | static_cast<std::uint32_t>(j + 1);
    }
}

// clang's loop vectoriser leaves the row's loop scalar when the work on the
// row's ends is inlined before it.
#if defined(__clang__)
#define HSL_ENDS_APART __attribute__((noinline))
#else
#define HSL_ENDS_APART
#endif

// The row's box and bound from its ends; a row to be plotted inside the
// buffer is taken into the pixels in use and those whose bound may change.
HSL_ENDS_APART depth_buffer::row_fate depth_buffer::admit_row(const projection& pr, int count, double b,
                                                             const double* a, const double* c)
{
    if (lowered_ || ++rows_since_bound_ >= rows_per_bound)
        refresh_bound();
    int ex[2], ey[2];
    double ez[2];
    for (int e = 0; e < 2; ++e) {
        const int j = e == 0 ? 0 : count - 1;
        proj(pr, &ex[e], &ey[e], a[j], b, c[j]);
        ez[e] = getz(pr, a[j], b, c[j]);
    }
    const int x0 = std::min(ex[0], ex[1]) - 1, x1 = std::max(ex[0], ex[1]) + 1;
    const int y0 = std::min(ey[0], ey[1]) - 1, y1 = std::max(ey[0], ey[1]) + 1;
    if (!(x0 >= 0 && x1 < width_ && y0 >= 0 && y1 < height_))
        return row_fate::clipped;
    if (hidden(x0, x1, y0, y1, std::max(ez[0], ez[1]) + zslack))
        return row_fate::ruled_out;
    grow(dirty_, x0, x1, y0, y1);
    grow_used(x0, x1, y0, y1);
    return row_fate::inside;
}

// The plot of a row that admit_row has judged; pr the caller's own copy.
inline void depth_buffer::plot_judged(const projection& pr, int count, double b, const double* a,
                                      const double* c, std::uint32_t tag, row_fate fate)
{
    if (fate == row_fate::ruled_out)
        return;
    if (fate == row_fate::clipped)
        return plot_row_clipped(pr, count, b, a, c, tag);
    // Each sample's cell and depth, stored where the stores do not hold up
    // the loads of the samples that follow (alias_span): the depths 2048
    // bytes past a, modulo the span, and the cells 3072 bytes, clear of the
    // loads from a, and from c where the row keeps it, for rows of up to a
    // few hundred samples, whatever the addresses of the row and the buffer.
    const auto from = reinterpret_cast<std::uintptr_t>(a);
    const auto place = [from](auto& room, std::uintptr_t past) {
        const auto start = reinterpret_cast<std::uintptr_t>(room.data());
        return room.data() + ((from + past - start) % alias_span) / sizeof(room[0]);
    };
    double* z = place(row_depths_, 2048);
    int* cells = place(row_cells_, 3072);
    project(pr, column_, count, b, a, c, cells, z);
    keep(depths_.data(), tags_.data(), count, cells, z, tag);
}

// Each with a copy of the projection of its own, which the stores of the
// plot cannot alias.
HSL_VECTOR_CLONES bool depth_buffer::plot_row(const projection& view_projection, int count, double b,
                                              const double* a, const double* c, std::uint32_t tag)
{
    const projection pr = view_projection;
    const row_fate fate = admit_row(pr, count, b, a, c);
    plot_judged(pr, count, b, a, c, tag, fate);
    return fate != row_fate::ruled_out;
}

HSL_VECTOR_CLONES void depth_buffer::plot_admitted(const projection& view_projection, int count, double b,
                                                   const double* a, const double* c, std::uint32_t tag,
                                                   row_fate fate)
{
    const projection pr = view_projection;
    plot_judged(pr, count, b, a, c, tag, fate);
}

// Software depth buffer: per-frame reset, the depth-tested plots, the bound
// of the stored depths and the flush of the kept winners.
#include "raster/zbuf.h"

#include <GL/gl.h>

#include <algorithm>

#include "raster/vector.h"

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

// A display value v as GL's colour component: v / 255.0, narrowed to float,
// for v = 0..255; the quotients worked out once.
struct levels {
    float f[256];
};

constexpr levels make_levels()
{
    levels l{};
    for (int v = 0; v < 256; ++v)
        l.f[v] = static_cast<float>(v / 255.0);
    return l;
}

constexpr levels level = make_levels();

}  // namespace

depth_buffer::depth_buffer(int width, int height)
    : width_(width),
      height_(height),
      column_((height + ztile - 1) / ztile * ztile),
      tile_rows_(column_ / ztile),
      depths_(static_cast<std::size_t>(width) * column_, zempty),
      tags_(static_cast<std::size_t>(width) * column_, 0u),
      floor_(static_cast<std::size_t>((width + ztile - 1) / ztile) * tile_rows_, zempty),
      low_(static_cast<std::size_t>(tile_rows_)),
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

void depth_buffer::refresh_bound()
{
    rows_since_bound_ = 0;
    lowered_ = false;
    if (dirty_.x0 > dirty_.x1)
        return;
    const int ty0 = dirty_.y0 / ztile, ty1 = dirty_.y1 / ztile;
    const int tx0 = dirty_.x0 / ztile, tx1 = dirty_.x1 / ztile;
    const int n = ty1 - ty0 + 1;
    for (int tx = tx0; tx <= tx1; ++tx) {
        // The bounds of one column of tiles, from their first cells on.
        float* low = low_.data();
        const float* first = depths_.data() + cell(tx * ztile, 0);
        for (int k = 0; k < n; ++k)
            low[k] = first[(ty0 + k) * ztile];
        const int xend = std::min((tx + 1) * ztile, width_);
        for (int x = tx * ztile; x < xend; ++x) {
            const float* col = depths_.data() + cell(x, 0);
            for (int k = 0; k < n; ++k)
                for (int i = 0; i < ztile; ++i) {
                    const float v = col[(ty0 + k) * ztile + i];
                    low[k] = v < low[k] ? v : low[k];
                }
        }
        for (int k = 0; k < n; ++k)
            floor_[tx * tile_rows_ + ty0 + k] = low[k];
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

// Whether a row needs plotting: false if its box lies inside the buffer and
// the bound rules it out there. Sets inside to whether the box lies inside
// the buffer, and takes the box of a row to be plotted inside it into the
// pixels in use and those whose bound may change.
HSL_ENDS_APART bool depth_buffer::row_needed(const projection& pr, int count, double b, const double* a,
                                             const double* c, bool* inside)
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
    *inside = x0 >= 0 && x1 < width_ && y0 >= 0 && y1 < height_;
    if (!*inside)
        return true;
    if (hidden(x0, x1, y0, y1, std::max(ez[0], ez[1]) + zslack))
        return false;
    grow(dirty_, x0, x1, y0, y1);
    grow_used(x0, x1, y0, y1);
    return true;
}

HSL_VECTOR_CLONES void depth_buffer::plot_row(const projection& view_projection, int count, double b,
                                              const double* a, const double* c, std::uint32_t tag)
{
    // A copy of its own, which the stores below cannot alias.
    const projection pr = view_projection;
    bool inside;
    if (!row_needed(pr, count, b, a, c, &inside))
        return;
    if (!inside)
        return plot_row_clipped(pr, count, b, a, c, tag);
    int cells[zrow_max];
    double z[zrow_max];
    const int column = column_;
    for (int j = 0; j < count; ++j) {
        int x, y;
        proj(pr, &x, &y, a[j], b, c[j]);
        cells[j] = x * column + y;
        z[j] = getz(pr, a[j], b, c[j]);
    }
    float* depths = depths_.data();
    std::uint32_t* tags = tags_.data();
    for (int j = 0; j < count; ++j) {
        float& d = depths[cells[j]];
        if (z[j] > d) {
            d = static_cast<float>(z[j]);
            tags[cells[j]] = tag | static_cast<std::uint32_t>(j + 1);
        }
    }
}

void depth_buffer::flush(const target& t, tag_colour colour) const
{
    if (used_.x0 > used_.x1)
        return;
    // Column by column: consecutive points are neighbours on the screen,
    // and often of one colour, which is then set only once.
    // Only the used pixels, from the start of the group of eight cells that
    // holds the first; the cells past the last used one are empty, and so
    // are the cells that round a column up to whole tiles.
    static_assert(ztile == 8, "groups of eight cells are whole tiles of a column");
    const int y0 = used_.y0 / 8 * 8, y1 = std::min(column_, (used_.y1 / 8 + 1) * 8);
    int lr = -1, lg = -1, lb = -1;
    for (int x = used_.x0; x <= used_.x1; ++x) {
        const std::uint32_t* col = tags_.data() + cell(x, 0);
        for (int y = y0; y < y1; ++y) {
            // Eight cells at a time where none is won.
            if (y % 8 == 0) {
                std::uint32_t any = 0;
                for (int k = 0; k < 8; ++k)
                    any |= col[y + k];
                if (any == 0) {
                    y += 7;
                    continue;
                }
            }
            if (col[y] == 0)
                continue;
            int r, g, bl;
            colour.colour(colour.of, col[y], &r, &g, &bl);
            if (r != lr || g != lg || bl != lb) {
                glColor4f(level.f[r], level.f[g], level.f[bl], 0.0f);
                lr = r, lg = g, lb = bl;
            }
            t.point(x, y, col[y]);
        }
    }
}

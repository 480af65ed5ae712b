// Software depth buffer: per-frame reset, the depth-tested plots and the
// flush of the kept winners.
#include "raster/zbuf.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>

#include "raster/vector.h"

float zbuf[zcols * zrows];
std::uint32_t ztag[zcols * zrows];
float zfloor[ztcols * ztrows];
zbox zdirty = znone;
// Before the first zclear every cell counts as used.
zbox zused{0, zcols - 1, 0, zrows - 1};

void zclear()
{
    for (int x = zused.x0; x <= zused.x1; ++x) {
        std::fill(zbuf + x * zrows + zused.y0, zbuf + x * zrows + zused.y1 + 1, zempty);
        std::fill(ztag + x * zrows + zused.y0, ztag + x * zrows + zused.y1 + 1, 0u);
    }
    zused = znone;
    std::fill(std::begin(zfloor), std::end(zfloor), zempty);
    zdirty = znone;
}

void zbound()
{
    if (zdirty.x0 > zdirty.x1)
        return;
    const int ty0 = zdirty.y0 / ztile, ty1 = zdirty.y1 / ztile;
    for (int tx = zdirty.x0 / ztile; tx <= zdirty.x1 / ztile; ++tx) {
        float low[ztrows];
        for (int ty = ty0; ty <= ty1; ++ty)
            low[ty] = zbuf[tx * ztile * zrows + ty * ztile];
        for (int x = tx * ztile; x < (tx + 1) * ztile; ++x) {
            const float* col = zbuf + x * zrows;
            for (int ty = ty0; ty <= ty1; ++ty)
                for (int k = 0; k < ztile; ++k) {
                    const float v = col[ty * ztile + k];
                    low[ty] = v < low[ty] ? v : low[ty];
                }
        }
        for (int ty = ty0; ty <= ty1; ++ty)
            zfloor[tx * ztrows + ty] = low[ty];
    }
    zdirty = znone;
}

namespace {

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

// The display colour (r, g, bl), each 0..255, as GL's current colour.
void set_colour(int r, int g, int bl)
{
    glColor4f(level.f[r], level.f[g], level.f[bl], 0.0f);
}

}  // namespace

void zplot(double a, double b, double c, int r, int g, int bl)
{
    int x, y;
    proj(&x, &y, a, b, c);
    const int cell = zcell(x, y);
    if (cell < 0)
        return;
    if (ztest(cell, getz(a, b, c))) {
        ztouch(x, x, y, y);
        set_colour(r, g, bl);
        glVertex2i(x, y);
    }
}

namespace {

// The samples of a row whose box leaves the buffer: each sample's pixel
// tested, one outside neither tested nor kept.
void plot_row_clipped(int count, double b, const double* a, const double* c, std::uint32_t tag)
{
    for (int j = 0; j < count; ++j) {
        int x, y;
        proj(&x, &y, a[j], b, c[j]);
        const int cell = zcell(x, y);
        if (cell >= 0 && ztest(cell, getz(a[j], b, c[j]))) {
            ztag[cell] = tag | static_cast<std::uint32_t>(j + 1);
            ztouch(x, x, y, y);
        }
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
// its depth bound rules it out there. Sets inside to whether the box lies
// inside the buffer, and marks the box of a row to be plotted inside it,
// for the bound and as used.
HSL_ENDS_APART bool row_needed(int count, double b, const double* a, const double* c, bool* inside)
{
    int ex[2], ey[2];
    double ez[2];
    for (int e = 0; e < 2; ++e) {
        const int j = e == 0 ? 0 : count - 1;
        proj(&ex[e], &ey[e], a[j], b, c[j]);
        ez[e] = getz(a[j], b, c[j]);
    }
    const int x0 = std::min(ex[0], ex[1]) - 1, x1 = std::max(ex[0], ex[1]) + 1;
    const int y0 = std::min(ey[0], ey[1]) - 1, y1 = std::max(ey[0], ey[1]) + 1;
    *inside = x0 >= 0 && x1 < zcols && y0 >= 0 && y1 < zrows;
    if (!*inside)
        return true;
    if (zhidden(x0, x1, y0, y1, std::max(ez[0], ez[1]) + zslack))
        return false;
    zmark(x0, x1, y0, y1);
    ztouch(x0, x1, y0, y1);
    return true;
}

}  // namespace

HSL_VECTOR_CLONES void plot_row(int count, double b, const double* a, const double* c, std::uint32_t tag)
{
    bool inside;
    if (!row_needed(count, b, a, c, &inside))
        return;
    if (!inside)
        return plot_row_clipped(count, b, a, c, tag);
    int cells[zrow_max];
    double depths[zrow_max];
    for (int j = 0; j < count; ++j) {
        int x, y;
        proj(&x, &y, a[j], b, c[j]);
        cells[j] = x * zrows + y;
        depths[j] = getz(a[j], b, c[j]);
    }
    for (int j = 0; j < count; ++j)
        zkeep(cells[j], depths[j], tag | static_cast<std::uint32_t>(j + 1));
}

void zflush(void (*colour)(std::uint32_t tag, int* r, int* g, int* bl))
{
    // Column by column: consecutive points are neighbours on the screen,
    // and often of one colour, which is then set only once.
    // Only the used pixels, from the start of the group of eight cells that
    // holds the first; the cells past the last used one are empty.
    static_assert(zrows % 8 == 0, "groups of eight cells stay inside a column");
    const int y0 = zused.y0 / 8 * 8, y1 = std::min(zrows, (zused.y1 / 8 + 1) * 8);
    int lr = -1, lg = -1, lb = -1;
    for (int x = zused.x0; x <= zused.x1; ++x) {
        const std::uint32_t* col = ztag + x * zrows;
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
            colour(col[y], &r, &g, &bl);
            if (r != lr || g != lg || bl != lb) {
                set_colour(r, g, bl);
                lr = r, lg = g, lb = bl;
            }
            glVertex2i(x, y);
        }
    }
}

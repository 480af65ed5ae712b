// Software depth buffer: per-frame reset, the depth-tested plots and the
// flush of the kept winners.
#include "raster/zbuf.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>

#include "raster/vector.h"

float zbuf[zcols * zrows];
std::uint32_t ztag[zcols * zrows];

void zclear()
{
    std::fill(std::begin(zbuf), std::end(zbuf), zempty);
    std::fill(std::begin(ztag), std::end(ztag), 0);
}

namespace {

// The display colour (r, g, bl), each 0..255, as GL's current colour.
void set_colour(int r, int g, int bl)
{
    glColor4f(static_cast<float>(r / 255.0), static_cast<float>(g / 255.0),
              static_cast<float>(bl / 255.0), 0.0f);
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
        set_colour(r, g, bl);
        glVertex2i(x, y);
    }
}

HSL_VECTOR_CLONES void plot_row(int count, double b, const double* a, const double* c, std::uint32_t tag)
{
    int cells[zrow_max];
    double depths[zrow_max];
    for (int j = 0; j < count; ++j) {
        int x, y;
        proj(&x, &y, a[j], b, c[j]);
        cells[j] = zcell(x, y);
        depths[j] = getz(a[j], b, c[j]);
    }
    for (int j = 0; j < count; ++j) {
        const int cell = cells[j];
        if (cell >= 0)
            zkeep(cell, depths[j], tag | static_cast<std::uint32_t>(j + 1));
    }
}

void zflush(void (*colour)(std::uint32_t tag, int* r, int* g, int* bl))
{
    // Column by column: consecutive points are neighbours on the screen,
    // and often of one colour, which is then set only once.
    int lr = -1, lg = -1, lb = -1;
    for (int cell = 0; cell < zcols * zrows; ++cell) {
        if (ztag[cell] == 0)
            continue;
        int r, g, bl;
        colour(ztag[cell], &r, &g, &bl);
        if (r != lr || g != lg || bl != lb) {
            set_colour(r, g, bl);
            lr = r, lg = g, lb = bl;
        }
        glVertex2i(cell / zrows, cell % zrows);
    }
}

// Software depth buffer: per-frame reset and the depth-tested point plot.
#include "raster/zbuf.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>

float zbuf[zcols * zrows];
int emit_each_sample;
std::uint32_t ztag[zcols * zrows];
int kept[zcols * zrows];
int nkept;

void zclear()
{
    std::fill(std::begin(zbuf), std::end(zbuf), zempty);
    for (int k = 0; k < nkept; ++k)
        ztag[kept[k]] = 0;
    nkept = 0;
}

void zemit(int x, int y, int r, int g, int bl)
{
    glColor4f(static_cast<float>(r / 255.0), static_cast<float>(g / 255.0),
              static_cast<float>(bl / 255.0), 0.0f);
    glVertex2i(x, y);
}

void zplot(double a, double b, double c, int r, int g, int bl)
{
    int x, y;
    proj(&x, &y, a, b, c);
    if (x < 0 || x >= zcols || y < 0 || y >= zrows)
        return;
    const double z = getz(a, b, c);
    float& cell = zbuf[x * zrows + y];
    if (z > cell) {
        zemit(x, y, r, g, bl);
        cell = static_cast<float>(z);
    }
}

void zflush(void (*colour)(std::uint32_t tag, int* r, int* g, int* bl))
{
    int lr = -1, lg = -1, lb = -1;
    for (int k = 0; k < nkept; ++k) {
        const int cell = kept[k];
        int r, g, bl;
        colour(ztag[cell], &r, &g, &bl);
        // Neighbouring pixels often share a colour; set it only on a change.
        if (r != lr || g != lg || bl != lb) {
            glColor4f(static_cast<float>(r / 255.0), static_cast<float>(g / 255.0),
                      static_cast<float>(bl / 255.0), 0.0f);
            lr = r, lg = g, lb = bl;
        }
        glVertex2i(cell / zrows, cell % zrows);
        ztag[cell] = 0;
    }
    nkept = 0;
}

// Software depth buffer: per-frame reset and the depth-tested point plot.
#include "raster/zbuf.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>

#include "raster/proj.h"

float zbuf[zcols * zrows];

void zclear()
{
    std::fill(std::begin(zbuf), std::end(zbuf), zempty);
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
        glColor4f(static_cast<float>(r / 255.0), static_cast<float>(g / 255.0),
                  static_cast<float>(bl / 255.0), 0.0f);
        glVertex2i(x, y);
        cell = static_cast<float>(z);
    }
}

// Line drawer: integer Bresenham walk with frame rejection and clipping.
#include "raster/gline.h"

#include <GL/gl.h>

#include <algorithm>


namespace {

bool inframe(const target& t, int x, int y)
{
    return x >= 0 && x < t.width && y >= 0 && y < t.height;
}

// Walks from (x, y) along the major axis to major coordinate end, stepping
// the minor coordinate by mstep; d and m are the major and minor extents.
// xmajor tells which of x and y is the major coordinate.
void walk(const target& t, std::uint32_t what, int x, int y, int end, int d, int m, int mstep, bool xmajor)
{
    if (inframe(t, x, y))
        t.point(x, y, what);
    int& major = xmajor ? x : y;
    int& minor = xmajor ? y : x;
    int err = d >> 1;
    while (major < end) {
        ++major;
        err -= m;
        if (err < 0) {
            minor += mstep;
            err += d;
        }
        if (inframe(t, x, y))
            t.point(x, y, what);
    }
}

}  // namespace

void gline(const target& t, std::uint32_t what, int x0, int y0, int x1, int y1)
{
    if (((x0 & x1) | (y0 & y1)) < 0)
        return;  // both left of or both above the frame
    if (x0 >= t.width && x1 >= t.width)
        return;
    if (y0 >= t.height && y1 >= t.height)
        return;

    const int xmin = std::min(x0, x1), xmax = std::max(x0, x1);
    const int ymin = std::min(y0, y1), ymax = std::max(y0, y1);
    const int dx = xmax - xmin, dy = ymax - ymin;

    glPointSize(1);
    glBegin(GL_POINTS);
    if (dx == 0) {
        for (int y = std::max(ymin, 0); y <= std::min(ymax, t.height - 1); ++y)
            t.point(x0, y, what);
    } else if (dy == 0) {
        for (int x = std::max(xmin, 0); x <= std::min(xmax, t.width - 1); ++x)
            t.point(x, y0, what);
    } else if (dx > dy) {
        const bool first = x0 <= x1;
        const int xs = first ? x0 : x1, ys = first ? y0 : y1;
        const int yo = first ? y1 : y0;
        walk(t, what, xs, ys, xmax, dx, dy, yo > ys ? 1 : -1, true);
    } else {
        const bool first = y0 <= y1;
        const int xs = first ? x0 : x1, ys = first ? y0 : y1;
        const int xo = first ? x1 : x0;
        walk(t, what, xs, ys, ymax, dy, dx, xo > xs ? 1 : -1, false);
    }
    glEnd();
}

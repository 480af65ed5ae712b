// Axes and axis label, drawn with the line drawer in a near-black grey.
#include "solid/axes.h"

#include <GL/gl.h>

#include "app/view.h"
#include "raster/gline.h"
#include "raster/proj.h"
#include "solid/hexagon.h"

namespace {

// The label's anchor on the lightness axis, just above white.
constexpr double label_b = 1.05;

void set_colour()
{
    glColor4f(0.005f, 0.005f, 0.005f, 0.0f);
}

void spokes()
{
    for (int k = 0; k < ncorners; ++k) {
        double a, c;
        corner(k, &a, &c);
        int x, y;
        proj(&x, &y, a, 0, c);
        gline(ixc, iyc, x, y);
    }
}

// An L nine pixels high and six wide, its corner 3 left of and 4 below the
// anchor's pixel.
void label()
{
    int x, y;
    proj(&x, &y, 0, label_b, 0);
    gline(x - 3, y - 4, x - 3, y + 4);
    gline(x - 3, y + 4, x + 2, y + 4);
}

}  // namespace

void axes_behind()
{
    set_colour();
    spokes();
    label();
}

void axes_front()
{
    set_colour();
    if (getz(0, label_b, 0) > getz(0, 1, 0))
        label();
    if (getz(0, 1, 0) < 0)
        spokes();
}

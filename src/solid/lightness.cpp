// Lightness axis: grey points along the axis, entered into the depth buffer.
#include "solid/lightness.h"

#include <GL/gl.h>

#include "app/view.h"
#include "raster/proj.h"
#include "raster/rgb.h"
#include "raster/zbuf.h"
#include "solid/sweep.h"

void lightness_axis()
{
    glPointSize(1);
    glBegin(GL_POINTS);
    for (int w = 0; w <= nrows; ++w) {
        const double u = w * rowstep;
        int x, y;
        proj(&x, &y, 0, u, 0);
        // The axis lies inside the frame in every view; no test, it simply
        // replaces what the cell held.
        zbuf[x * zrows + y] = static_cast<float>(getz(0, u, 0));
        ztouch(x, x, y, y);
        // Linear greys run 1..255 here, unlike rgb's 0..255.
        const int g = gammacorr == 1 ? gamma_level(u) : static_cast<int>(u * 254.0 + 1.0);
        const float f = static_cast<float>(g / 255.0);
        glColor4f(f, f, f, 0.0f);
        glVertex2i(x, y);
    }
    glEnd();
}

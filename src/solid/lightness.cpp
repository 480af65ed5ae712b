// Lightness axis: grey points along the axis, entered into the depth buffer.
#include "solid/lightness.h"

#include <GL/gl.h>

#include "raster/proj.h"
#include "raster/rgb.h"

void lightness_axis(const frame& f, depth_buffer& z, const target& t)
{
    const projection& pr = f.pr;
    glPointSize(1);
    glBegin(GL_POINTS);
    for (int w = 0; w <= f.p.nrows; ++w) {
        const double u = axis_lightness(f.p, w);
        int x, y;
        proj(pr, &x, &y, 0, u, 0);
        // The axis lies inside the picture in every view; it simply replaces
        // what the cell held.
        z.store(x, y, getz(pr, 0, u, 0));
        // Linear greys run 1..255 here, unlike rgb's 0..255.
        const int g = f.v.gamma ? gamma_level(u) : static_cast<int>(u * 254.0 + 1.0);
        const float f = static_cast<float>(g / 255.0);
        t.colour(f, f, f);
        t.point(x, y, drawn::axis + static_cast<std::uint32_t>(w));
    }
    glEnd();
}

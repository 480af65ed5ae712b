// The plain procedure: the frame's rows taken apart into their samples.
#include "plain.h"

#include <GL/gl.h>

#include "app/display.h"
#include "app/program.h"
#include "raster/zbuf.h"
#include "solid/solid.h"

namespace {

sample_fn current;

// Hands the samples of row r to current, one by one in sample order, with
// s formed as the sweep formed it.
bool each_sample(void*, const row& r)
{
    sample p{r.kind, r.patch, r.h, 0, r.t};
    for (int j = 1; j <= r.count; ++j) {
        p.s = j * r.step;
        current(p, r.a[j - 1], r.b, r.c[j - 1]);
    }
    return true;
}

}  // namespace

void zplot(double a, double b, double c, int r, int g, int bl)
{
    program& app = the_program;
    const projection pr = projection_of(app.v, app.p);
    int x, y;
    proj(pr, &x, &y, a, b, c);
    if (app.z.test(x, y, getz(pr, a, b, c))) {
        glColor4f(static_cast<float>(r / 255.0), static_cast<float>(g / 255.0), static_cast<float>(bl / 255.0),
                  0.0f);
        glVertex2i(x, y);
    }
}

void plot_sample(const sample& p, double a, double b, double c)
{
    int r, g, bl;
    sample_colour(the_program.v, p, &r, &g, &bl);
    zplot(a, b, c, r, g, bl);
}

void display_plain(sample_fn each)
{
    current = each;
    program& app = the_program;
    draw_frame(frame_of(app.v, app.p), app.z, app.t, {each_sample, nullptr});
}

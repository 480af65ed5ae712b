// The plain procedure: the frame's rows taken apart into their samples.
#include "plain.h"

#include "raster/zbuf.h"
#include "solid/frame.h"

namespace {

sample_fn current;

// Hands the samples of row r to current, one by one in sample order, with
// s formed as the sweep formed it.
void each_sample(const row& r)
{
    sample p{r.kind, r.patch, r.h, 0, r.t};
    for (int j = 1; j <= r.count; ++j) {
        p.s = j * r.step;
        current(p, r.a[j - 1], r.b, r.c[j - 1]);
    }
}

}  // namespace

void plot_sample(const sample& p, double a, double b, double c)
{
    int r, g, bl;
    sample_colour(p, &r, &g, &bl);
    zplot(a, b, c, r, g, bl);
}

void display_plain(sample_fn each)
{
    current = each;
    frame(each_sample);
}

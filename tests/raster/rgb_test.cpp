// Colour conversion: the table of display values in both modes, limiting
// of values outside 0..1, and the independence of the three channels.
#include <gtest/gtest.h>

#include "frame/view.h"
#include "raster/rgb.h"

namespace {

struct level {
    double v;
    int gamma;   // with the gamma curve
    int linear;  // linear mode
};

// Linear value -> display value in each mode, including both sides of the
// junction of the curve's straight piece and its curved piece (0.00174 and
// 0.002), the truncation of the linear mode (0.5 -> 127), the curve's top
// just below full (1 -> 254) and values outside 0..1 that must be limited.
constexpr level levels[] = {
    {0, 0, 0},         {0.001, 8, 0},     {0.00174, 14, 0}, {0.002, 15, 0},  {0.01, 31, 2},
    {0.05, 65, 12},    {0.1, 89, 25},     {0.2, 122, 51},   {0.5, 186, 127}, {0.8, 230, 204},
    {0.9, 243, 229},   {1.0, 254, 255},   {1.01, 255, 255}, {-0.5, 0, 0},
};

TEST(Rgb, TableInBothModesOnEveryChannel)
{
    for (int mode : {0, 1}) {
        for (const level& l : levels) {
            const int want = mode == 1 ? l.gamma : l.linear;
            // The value alone in each channel in turn, the others held at
            // values of their own, so a channel mixed up with another shows.
            for (int ch = 0; ch < 3; ++ch) {
                double in[3] = {0.2, 0.9, 0.05};
                in[ch] = l.v;
                int out[3] = {-1, -1, -1};
                rgb(mode != 0, &out[0], &out[1], &out[2], in[0], in[1], in[2]);
                for (int k = 0; k < 3; ++k) {
                    int expect = want;
                    if (k != ch)
                        for (const level& o : levels)
                            if (o.v == in[k])
                                expect = mode == 1 ? o.gamma : o.linear;
                    EXPECT_EQ(out[k], expect)
                        << (mode == 1 ? "gamma" : "linear") << " v=" << l.v << " in channel "
                        << ch << ", channel " << k << " (input " << in[k] << ")";
                }
            }
        }
    }
}

TEST(Rgb, ChannelsAreIndependent)
{
    struct mixed {
        int mode;
        double r, g, b;
        int er, eg, eb;
    };
    const mixed cases[] = {
        {0, 1, 0, 0.5, 255, 0, 127},
        {1, 1, 0, 0.5, 254, 0, 186},
    };
    for (const mixed& m : cases) {
        int r = -1, g = -1, b = -1;
        rgb(m.mode != 0, &r, &g, &b, m.r, m.g, m.b);
        EXPECT_EQ(r, m.er) << "mode " << m.mode << " (" << m.r << ", " << m.g << ", " << m.b << ")";
        EXPECT_EQ(g, m.eg) << "mode " << m.mode << " (" << m.r << ", " << m.g << ", " << m.b << ")";
        EXPECT_EQ(b, m.eb) << "mode " << m.mode << " (" << m.r << ", " << m.g << ", " << m.b << ")";
    }
}

}  // namespace

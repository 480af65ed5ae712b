// The hue corners: the table at radius 0.5, and k counted round the hexagon
// in both directions.
#include <gtest/gtest.h>

#include "frame/view.h"
#include "solid/hexagon.h"

namespace {

TEST(Hexagon, CornersAtRadiusOneHalfAndRoundAgainBothWays)
{
    struct place {
        int k;
        double a, c;
    };
    // r0 times 1, 0.5 or 0.866; k = 6 is red again, k = -1 magenta.
    const place cases[] = {
        {0, 0.5, 0},     {1, 0.25, -0.433}, {2, -0.25, -0.433}, {3, -0.5, 0}, {4, -0.25, 0.433},
        {5, 0.25, 0.433}, {6, 0.5, 0},      {-1, 0.25, 0.433},  {-6, 0.5, 0}, {-7, 0.25, 0.433},
        {13, 0.25, -0.433},
    };
    EXPECT_EQ(r0, 0.5);
    for (const place& p : cases) {
        double a, c;
        corner(p.k, &a, &c);
        EXPECT_EQ(a, p.a) << "corner " << p.k;
        EXPECT_EQ(c, p.c) << "corner " << p.k;
    }
}

}  // namespace

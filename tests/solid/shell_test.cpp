// The surface shell: worked samples, the pure hue corners, the first rows at
// the apexes and rims, which face draws each corner line, the order of the
// faces and halves, and the Wireframe grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "probe.h"
#include "raster/proj.h"

namespace {

using standin::rgb8;

// Half the side of the hexagon's inner triangles: 0.866 * r0.
constexpr double k = 0.866 * 0.5;

// The sample s = t = 0.5 of face 1 (red to yellow): the middle of the
// red-yellow edge, (0.375, -k / 2), scaled by t toward the axis on the
// pyramid and straight above or below it on the prism, at b = 0.75 (upper
// half) or 0.25 (lower half).
//
// At the start view the rows before it that fall on its pixel lie nearer, so
// it is not drawn there. It is looked for in Wireframe, where the s = 0.5
// line is the only line of the face near its pixel, at a view from the side
// of the edge's middle (azimuth 150) tilted so that along that line the
// depth grows with t: each sample of the line then passes as it is plotted.
struct worked {
    const char* name;
    const char* form;
    double a, b, c;
    int x75, y75;  // its pixel at the start view
    int tilt;      // a view at which it passes
    rgb8 colour;
};

TEST_F(each_sample, FaceOneMiddleSamples)
{
    const worked cases[] = {
        {"pyramid upper", "w", 0.1875, 0.75, -k / 4, 556, 214, 100, {255, 191, 127}},
        {"pyramid lower", "w", 0.1875, 0.25, -k / 4, 556, 359, 100, {127, 63, 0}},
        {"prism upper", "wp", 0.375, 0.75, -k / 2, 613, 206, 100, {255, 191, 127}},
        {"pyramid upper, gamma", "wg", 0.1875, 0.75, -k / 4, 556, 214, 100, {254, 223, 186}},
        {"pyramid lower, gamma", "wg", 0.1875, 0.25, -k / 4, 556, 359, 100, {186, 135, 0}},
        {"prism upper, gamma", "wpg", 0.375, 0.75, -k / 2, 613, 206, 100, {254, 223, 186}},
        // Below the middle level the prism's depth grows with t only when
        // seen from above.
        {"prism lower", "wp", 0.375, 0.25, -k / 2, 613, 351, 80, {127, 63, 0}},
        {"prism lower, gamma", "wpg", 0.375, 0.25, -k / 2, 613, 351, 80, {186, 135, 0}},
    };
    for (const worked& w : cases) {
        set_view(w.form, 75, 0);
        int x, y;
        proj(&x, &y, w.a, w.b, w.c);
        ASSERT_EQ(x, w.x75) << w.name << ": reference point";
        ASSERT_EQ(y, w.y75) << w.name << ": reference point";
        set_view(w.form, w.tilt, 150);
        proj(&x, &y, w.a, w.b, w.c);
        draw_frame();
        EXPECT_TRUE(has_point(block_points(solid_block()), x, y, w.colour))
            << w.name << ": no sample at (" << x << ", " << y << ") in " << str(w.colour) << " at tilt "
            << w.tilt;
    }
}

}  // namespace

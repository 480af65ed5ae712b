// The prism's caps: white on top and black at the bottom whatever the gamma
// curve, and none for the pyramid, in Tree mode or in Wireframe.
#include <gtest/gtest.h>

#include "app/program.h"
#include "harness.h"
#include "probe.h"
#include "raster/proj.h"

namespace {

using standin::rgb8;

// A point inside the hexagon, away from the axis and from the six corner
// directions, so that seen from straight above or below only a cap (or
// nothing, in Tree mode and in Wireframe, where the pages and faces stand
// edge on) lies at its pixel, apart from the pyramid's own faces.
constexpr double ia = 0.2, ic = 0.05;

struct capcase {
    const char* form;
    int tilt;  // 0 from straight above, 180 from straight below
    bool cap;  // whether the cap shows
    rgb8 colour;
};

TEST_F(frame_picture, CapsOnlyOnTheSurfaceSolidPrism)
{
    const capcase cases[] = {
        {"p", 0, true, {255, 255, 255}},
        {"pg", 0, true, {255, 255, 255}},
        {"p", 180, true, {0, 0, 0}},
        {"pg", 180, true, {0, 0, 0}},
        // The pyramid's faces show there, never the cap's colour.
        {"", 0, false, {255, 255, 255}},
        {"", 180, false, {0, 0, 0}},
        // Nothing at all at that pixel: the background.
        {"pt", 0, false, background},
        {"pt", 180, false, background},
        {"wp", 0, false, background},
        {"wp", 180, false, background},
    };
    for (const capcase& c : cases) {
        set_view(c.form, c.tilt, 0);
        draw_frame();
        int x, y;
        proj(view_projection(), &x, &y, ia, c.tilt == 0 ? 1 : 0, ic);
        const rgb8 got = standin::pixel(x, y);
        if (c.cap || c.colour == background)
            EXPECT_EQ(got, c.colour) << c.form << " tilt " << c.tilt << " at (" << x << ", " << y
                                     << "): expected " << str(c.colour) << ", observed " << str(got);
        else
            EXPECT_NE(got, c.colour) << c.form << " tilt " << c.tilt << " at (" << x << ", " << y
                                     << "): a cap's colour " << str(got);
    }
}

}  // namespace

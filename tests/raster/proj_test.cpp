// Projection and depth against the worked values of the start view and of
// the special tilts and azimuths.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/view.h"
#include "harness.h"
#include "raster/proj.h"

namespace {

struct projcase {
    const char* name;
    double a, b, c;
    int x, y;
    double depth;  // to two decimals
};

TEST(Proj, StartViewTable)
{
    default_view();
    const double k = 0.866 * 0.5;
    const projcase cases[] = {
        {"black", 0, 0, 0, 500, 440, 0},
        {"white", 0, 1, 0, 500, 150, 0.26},
        {"red", 0.5, 0.5, 0, 650, 295, 0.13},
        {"cyan", -0.5, 0.5, 0, 350, 295, 0.13},
        {"magenta", 0.25, 0.5, k, 575, 329, 0.55},
        {"yellow", 0.25, 0.5, -k, 575, 261, -0.29},
        {"label", 0, 1.05, 0, 500, 136, 0.27},
    };
    for (const projcase& p : cases) {
        int x, y;
        proj(view_projection(), &x, &y, p.a, p.b, p.c);
        EXPECT_EQ(x, p.x) << p.name;
        EXPECT_EQ(y, p.y) << p.name;
        EXPECT_NEAR(getz(view_projection(), p.a, p.b, p.c), p.depth, 0.005) << p.name;
    }
}

TEST(Proj, RedFacesTheViewerAtAzimuth90Level)
{
    set_view("", 90, 90);
    int x, y;
    proj(view_projection(), &x, &y, 0.5, 0.5, 0);
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 290);
    EXPECT_NEAR(getz(view_projection(), 0.5, 0.5, 0), 0.5, 1e-8);
}

TEST(Proj, ShortPiLeavesTinyResidues)
{
    // 3.14159265 is a little less than pi: the level view is not exactly
    // level, the view from below not exactly from below.
    set_view("", 90, 0);
    EXPECT_GT(program_view().cos_tilt, 0);
    EXPECT_NEAR(program_view().cos_tilt, 1.79e-9, 0.01e-9);
    EXPECT_GT(getz(view_projection(), 0, 1, 0), 0) << "white stays a hair nearer at the level view";
    set_view("", 180, 180);
    EXPECT_EQ(program_view().cos_tilt, -1);
    EXPECT_NEAR(program_view().sin_tilt, 3.59e-9, 0.01e-9);
    EXPECT_EQ(program_view().cos_azimuth, -1);
    EXPECT_NEAR(program_view().sin_azimuth, 3.59e-9, 0.01e-9);
}

TEST(Proj, OriginAndTopDownAxis)
{
    for (int tilt : {0, 1, 45, 75, 90, 91, 137, 180})
        for (int az : {0, 1, 90, 179, 180, 271, 359}) {
            set_view("", tilt, az);
            int x, y;
            proj(view_projection(), &x, &y, 0, 0, 0);
            EXPECT_EQ(x, 500);
            EXPECT_EQ(y, 440);
            EXPECT_EQ(getz(view_projection(), 0, 0, 0), 0);
        }
    set_view("", 0, 37);
    EXPECT_EQ(program_view().sin_tilt, 0);
    for (double b : {0.0, 0.3, 1.0}) {
        int x, y;
        proj(view_projection(), &x, &y, 0, b, 0);
        EXPECT_EQ(x, 500);
        EXPECT_EQ(y, 440);
        EXPECT_EQ(getz(view_projection(), 0, b, 0), b);
    }
}

TEST(Proj, HalvesRoundToTheLargerCoordinate)
{
    // At the top-down start azimuth a = 1/600 gives u * scale = 0.5 exactly
    // in x, and c = -1/600 gives v * scale = 0.5 in y: both halves go up.
    set_view("", 0, 0);
    int x, y;
    proj(view_projection(), &x, &y, 0.5 / 300, 0, 0);
    EXPECT_EQ(x, 501);
    proj(view_projection(), &x, &y, -0.5 / 300, 0, 0);
    EXPECT_EQ(x, 500) << "-0.5 rounds up to 0 offset";
    proj(view_projection(), &x, &y, 0, 0, 0.5 / 300);
    EXPECT_EQ(y, 441);
    proj(view_projection(), &x, &y, 0, 0, -0.5 / 300);
    EXPECT_EQ(y, 440);
}

}  // namespace

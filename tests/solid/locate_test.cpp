// Where a colour lies: hand-worked places at 800x600 and at a fitted size
// (the near face, behind, inside, above a slice, off the hue page, on the
// axis, at the apexes, on the section), and the page of one hue at hues
// inside a sixth, read back from the frame's record.
//
// Pixels are worked from the projection: at azimuth 0 and tilt 75,
// x = trunc(ixc + scale a + 0.5), y = trunc(iyc - scale (b sin 75 - c cos 75)
// + 0.5), depth c sin 75 + b cos 75, with the colour's place s times the
// shell's point of its hue at height l (corners r0 = 0.5 times (1, 0),
// (0.5, -0.866), (-0.5, -0.866), (-1, 0), (-0.5, 0.866), (0.5, 0.866)).
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "app/record.h"
#include "harness.h"
#include "solid/locate.h"
#include "solid/solid.h"

namespace {

// The program's frame of view v on the window's picture fitted into
// width x height, drawn with a record.
struct drawn {
    frame_record record{800, 600};

    drawn(const view& v, int width, int height)
    {
        use_picture(width, height);
        program_view() = v;
        the_program.record = &record;
        draw_frame();
        the_program.record = nullptr;
    }
    ~drawn() { use_picture(800, 600); }

    located at(double h, double s, double l) const { return record.place(the_program.z, h, s, l); }
};

view with(const std::string& form, int slice = -1, int hue = -1, int tilt = 75, int azimuth = 0)
{
    view v = make_view(form, tilt, azimuth);
    v.slice = slice;
    v.hue_page = hue;
    return v;
}

struct place_case {
    const char* what;
    view v;
    double h, s, l;
    int x, y;
    bool drawn;
    sight seen;
};

const char* name_of(sight s)
{
    return s == sight::in_view ? "in view" : s == sight::hidden ? "hidden" : "inside";
}

void expect_places(const place_case* cases, int n, int width, int height)
{
    for (int i = 0; i < n; ++i) {
        const place_case& c = cases[i];
        const drawn d(c.v, width, height);
        const located p = d.at(c.h, c.s, c.l);
        const std::string name = std::string(c.what) + " at " + std::to_string(width) + "x" + std::to_string(height);
        EXPECT_EQ(p.x, c.x) << name;
        EXPECT_EQ(p.y, c.y) << name;
        EXPECT_EQ(p.drawn, c.drawn) << name;
        EXPECT_STREQ(name_of(p.seen), name_of(c.seen)) << name;
    }
}

TEST(Locate, HandWorkedPlacesAtTheWindowsSize)
{
    const place_case cases[] = {
        // Red on the near face, yellow on the far one.
        {"red, near face", with(""), 0, 1, 0.5, 650, 295, true, sight::in_view},
        {"yellow, far face", with(""), 60, 1, 0.5, 575, 261, true, sight::hidden},
        {"grey, inside", with(""), 0, 0, 0.5, 500, 295, false, sight::inside},
        {"orange between pages, inside the tree", with("t"), 30, 0.5, 0.5, 556, 287, false, sight::inside},
        // Above the slice at 50 %: from above nothing drawn lies in front
        // (the section's pixels run from y 261 to 329); from below (tilt
        // 150, at (500, 320)) the cone under the slice does.
        {"grey 80 %, above the slice", with("", 50), 0, 0, 0.8, 500, 208, false, sight::in_view},
        {"grey 80 %, above the slice, from below", with("", 50, -1, 150), 0, 0, 0.8, 500, 320, false, sight::hidden},
        // Exactly at the slice's lightness: on the section.
        {"hsl(200 60% 50%), on the section", with("", 50), 200, 0.6, 0.5, 425, 302, true, sight::in_view},
        // Off the page of hue 0: magenta in front of it, yellow behind it
        // (the page at (575, 261) lies at depth 0.16, yellow at -0.29).
        {"magenta, off the hue page", with("", -1, 0), 300, 1, 0.5, 575, 329, false, sight::in_view},
        {"yellow, off the hue page, behind it", with("", -1, 0), 60, 1, 0.5, 575, 261, false, sight::hidden},
        // On the lightness axis of Wireframe, clear of the grid at azimuth 15.
        {"grey, on the axis", with("w", -1, -1, 75, 15), 0, 0, 0.5, 500, 295, true, sight::in_view},
        // The pyramid's apexes, whatever the hue and saturation.
        {"white, the top apex", with(""), 0, 0.5, 1, 500, 150, true, sight::in_view},
        {"black, the bottom apex", with(""), 120, 0.3, 0, 500, 440, true, sight::in_view},
        // The prism's top cap, in Surface only.
        {"white on the top cap", with("p"), 0, 0.5, 1, 575, 150, true, sight::in_view},
    };
    expect_places(cases, sizeof cases / sizeof cases[0], 800, 600);
}

// 1700x1200: twice the window's picture, 50 pixels in from each side, the
// origin at (1050, 880), 600 pixels a unit.
TEST(Locate, HandWorkedPlacesAtAFittedSize)
{
    const place_case cases[] = {
        {"red, near face", with(""), 0, 1, 0.5, 1350, 590, true, sight::in_view},
        {"yellow, far face", with(""), 60, 1, 0.5, 1200, 523, true, sight::hidden},
        {"grey 80 %, above the slice", with("", 50), 0, 0, 0.8, 1050, 416, false, sight::in_view},
        {"magenta, off the hue page", with("", -1, 0), 300, 1, 0.5, 1200, 657, false, sight::in_view},
        {"white, the top apex", with(""), 0, 0.5, 1, 1050, 300, true, sight::in_view},
    };
    expect_places(cases, sizeof cases / sizeof cases[0], 1700, 1200);
}

// The page of one hue inside a sixth: the pixel of saturation 0.9 at mid
// height on its rim's ray is the page's, in that hue and saturation. A rim
// point mirrored within its sixth (the hue 60 k + 60 - f in place of
// 60 k + f) would put the page elsewhere.
TEST(Locate, ThePageOfAHueInsideASixthLiesWhereItsHueDoes)
{
    struct page_case {
        int hue;
        int width, height;
        int x, y;
    };
    const page_case cases[] = {
        {200, 800, 600, 388, 305},
        {227, 800, 600, 418, 319},
        {227, 1700, 1200, 886, 638},
    };
    for (const page_case& c : cases) {
        const drawn d(with("", -1, c.hue), c.width, c.height);
        const std::string name = "hue " + std::to_string(c.hue) + " at " + std::to_string(c.width);
        const pixel_shown p = d.record.pixel(the_program.z, c.x, c.y);
        ASSERT_EQ(p.what, pixel_shown::solid) << name;
        EXPECT_EQ(p.index, hue_page_part) << name;
        EXPECT_EQ(p.hue, c.hue) << name;
        // Within a pixel's reach: 1 / 300 of a unit on a ray 0.44 long.
        EXPECT_NEAR(p.sat, 0.9, 0.02) << name;
        EXPECT_NEAR(p.light, 0.5, 0.02) << name;
        const located where = d.at(c.hue, 0.9, 0.5);
        EXPECT_EQ(where.x, c.x) << name;
        EXPECT_EQ(where.y, c.y) << name;
        EXPECT_TRUE(where.drawn) << name;
        EXPECT_EQ(where.seen, sight::in_view) << name;
    }
}

// The placing alone: at the slice's lightness on the section, a hair above
// it cut away, and every hue of the hue page's own hue on it.
TEST(Locate, PlacingAtTheEdgesOfTheCuts)
{
    const view v = with("", 30, 227);
    EXPECT_EQ(placing_of(v, 100, 0.4, 0.3), placing::drawn);
    EXPECT_EQ(placing_of(v, 100, 0.4, 0.3 + 1e-6), placing::cut);
    EXPECT_EQ(placing_of(v, 227, 0.4, 0.2), placing::drawn);
    EXPECT_EQ(placing_of(v, 228, 0.4, 0.2), placing::cut);
    EXPECT_EQ(placing_of(v, 227 + 360, 0.4, 0.2), placing::drawn);
}

}  // namespace

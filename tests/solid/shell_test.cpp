// The surface shell: the worked middle samples of face 1 and of the red
// page, the face colours where the bracketing of a formula shows, the pure
// hue corners of the shell and the pages, the prism's rims, and the
// Wireframe grid of face 6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "harness.h"
#include "probe.h"
#include "raster/proj.h"
#include "solid/shell.h"

namespace {

using standin::rgb8;

// Half the side of the hexagon's inner triangles: 0.866 * r0.
constexpr double k = 0.866 * 0.5;

// The samples s = t = 0.5 of face 1 (red to yellow) and of the red page,
// at b = 0.75 (upper half) or 0.25 (lower half).
//
// Face 1's is the middle of the red-yellow edge, (0.375, -k / 2), scaled by
// t toward the axis on the pyramid and straight above or below it on the
// prism. At the start view the rows before it that fall on its pixel lie
// nearer, so it is not drawn there. It is looked for in Wireframe, where the
// s = 0.5 line is the only line of the face near its pixel, at a view from
// the side of the edge's middle (azimuth 150) tilted so that along that line
// the depth grows with t: each sample of the line then passes as it is
// plotted.
//
// The red page's lies on the red direction (c = 0) at r0 / 4 from the axis
// on the pyramid and r0 / 2 on the prism, looked for in the same way at
// azimuth 45.
struct worked {
    const char* name;
    const char* form;
    double a, b, c;
    int x75, y75;  // its pixel at the start view
    int tilt;      // a view at which it passes
    int azimuth;
    rgb8 colour;
};

TEST_F(each_sample, MiddleSamplesOfFaceOneAndTheRedPage)
{
    const worked cases[] = {
        {"face 1, pyramid upper", "w", 0.1875, 0.75, -k / 4, 556, 214, 100, 150, {255, 191, 127}},
        {"face 1, pyramid lower", "w", 0.1875, 0.25, -k / 4, 556, 359, 100, 150, {127, 63, 0}},
        {"face 1, prism upper", "wp", 0.375, 0.75, -k / 2, 613, 206, 100, 150, {255, 191, 127}},
        {"face 1, pyramid upper, gamma", "wg", 0.1875, 0.75, -k / 4, 556, 214, 100, 150, {254, 223, 186}},
        {"face 1, pyramid lower, gamma", "wg", 0.1875, 0.25, -k / 4, 556, 359, 100, 150, {186, 135, 0}},
        {"face 1, prism upper, gamma", "wpg", 0.375, 0.75, -k / 2, 613, 206, 100, 150, {254, 223, 186}},
        // Below the middle level the prism's depth grows with t only when
        // seen from above.
        {"face 1, prism lower", "wp", 0.375, 0.25, -k / 2, 613, 351, 80, 150, {127, 63, 0}},
        {"face 1, prism lower, gamma", "wpg", 0.375, 0.25, -k / 2, 613, 351, 80, 150, {186, 135, 0}},
        {"red page, pyramid upper", "wt", 0.125, 0.75, 0, 538, 223, 100, 45, {223, 159, 159}},
        {"red page, pyramid lower", "wt", 0.125, 0.25, 0, 538, 368, 100, 45, {95, 31, 31}},
        {"red page, prism upper", "wpt", 0.25, 0.75, 0, 575, 223, 100, 45, {223, 159, 159}},
        {"red page, prism lower", "wpt", 0.25, 0.25, 0, 575, 368, 80, 45, {95, 31, 31}},
        {"red page, pyramid upper, gamma", "wtg", 0.125, 0.75, 0, 538, 223, 100, 45, {240, 205, 205}},
        {"red page, pyramid lower, gamma", "wtg", 0.125, 0.25, 0, 538, 368, 100, 45, {163, 99, 99}},
        {"red page, prism upper, gamma", "wptg", 0.25, 0.75, 0, 575, 223, 100, 45, {240, 205, 205}},
        {"red page, prism lower, gamma", "wptg", 0.25, 0.25, 0, 575, 368, 80, 45, {163, 99, 99}},
    };
    for (const worked& w : cases) {
        set_view(w.form, 75, 0);
        int x, y;
        proj(view_projection(), &x, &y, w.a, w.b, w.c);
        ASSERT_EQ(x, w.x75) << w.name << ": reference point";
        ASSERT_EQ(y, w.y75) << w.name << ": reference point";
        set_view(w.form, w.tilt, w.azimuth);
        proj(view_projection(), &x, &y, w.a, w.b, w.c);
        draw_plain_frame();
        EXPECT_TRUE(has_point(block_points(solid_block()), x, y, w.colour))
            << w.name << ": no sample at (" << x << ", " << y << ") in " << str(w.colour) << " at tilt "
            << w.tilt;
    }
}

// Face colours at samples where writing a formula another way moves a
// display value by one, in linear mode (255 v, truncated). The samples are
// those of the Surface fill pass, s = j * 0.005 and t = i * 0.0025; each
// step below gives its exact result, then the double it rounds to.
//
// Face 1, upper half, i = 250, j = 8: s = 0.040000000000000000833,
// t = 0.625, u = 1 - t = 0.375. Green, rising, is (v u) + s:
// v = 1 - s = 0.95999999999999999917 -> 0.95999999999999996447;
// v u = 0.35999999999999998668 (exact, u being 3/8);
// + s = 0.39999999999999998751 -> 0.39999999999999996669; 255 times that
// is 101.99999999999998579: 101. Written u + s t it would be
// 0.025000000000000001388 + 0.375 -> 0.40000000000000002220: 102.
// Blue is u: 95.625, 95.
//
// Face 2 (yellow to green), upper half, i = 128, j = 125: s = 0.625,
// t = 0.32000000000000000666, u = 0.67999999999999999334 ->
// 0.67999999999999993783. Red, falling, is (s u) + v:
// s u = 0.42499999999999996114 -> 0.42499999999999993339;
// + v (0.375) = 0.79999999999999993339 (exact); 255 times that is
// 203.99999999999997158: 203. Written 1 - s t it would be
// 1 - 0.20000000000000001110 -> 0.80000000000000004441: 204. Blue is u:
// 173.39999999999997726, 173.
//
// Face 2, lower half, i = 320, j = 150: s = 0.75, t = 0.80000000000000004441.
// Red, falling, is v t = 0.25 t = 0.20000000000000001110 (exact); 255 times
// that is 51.000000000000002831: 51. Written t - s t it would be
// t - 0.60000000000000008882 = 0.19999999999999995559: 50. Green is t: 204.
//
// The other channels are single steps (1, u, t, s t, 0): no other way to
// write them.
TEST(Shell, FaceColoursWhereTheBracketingShows)
{
    struct bracketed {
        const char* formula;
        int face;  // 1..6
        half h;
        int i, j;
        rgb8 colour;
    };
    const bracketed cases[] = {
        {"upper, rising (v u) + s", 1, upper, 250, 8, {255, 101, 95}},
        {"upper, falling (s u) + v", 2, upper, 128, 125, {203, 255, 173}},
        {"lower, falling v t", 2, lower, 320, 150, {51, 204, 0}},
    };
    set_view("", 75, 0);
    for (const bracketed& b : cases) {
        int r, g, bl;
        face_colour(program_view(), b.face - 1, b.h, b.j * 0.005, b.i * 0.0025, &r, &g, &bl);
        const rgb8 got{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(bl)};
        EXPECT_EQ(got, b.colour) << "face " << b.face << ", " << b.formula << ": expected " << str(b.colour)
                                 << ", observed " << str(got);
    }
}

// The pure hue corners in the finished picture: at the level view facing a
// corner, that corner is the nearest point of the pyramid, and it is sampled
// exactly (s = 1 of the face ending there, t = 1; on a page s = t = 1).
struct hue {
    const char* name;
    int azimuth;  // the viewer in the corner's direction
    double a, c;  // the corner
    rgb8 linear, gamma;
};

constexpr hue hues[] = {
    {"red", 90, 0.5, 0, {255, 0, 0}, {254, 0, 0}},
    {"yellow", 150, 0.25, -k, {255, 255, 0}, {254, 254, 0}},
    {"green", 210, -0.25, -k, {0, 255, 0}, {0, 254, 0}},
    {"cyan", 270, -0.5, 0, {0, 255, 255}, {0, 254, 254}},
    {"blue", 330, -0.25, k, {0, 0, 255}, {0, 0, 254}},
    {"magenta", 30, 0.25, k, {255, 0, 255}, {254, 0, 254}},
};

TEST_F(frame_picture, PureHueCornersOfShellAndPages)
{
    for (const char* form : {"", "t"})
        for (const hue& h : hues)
            for (bool gamma : {false, true}) {
                set_view(std::string(form) + (gamma ? "g" : ""), 90, h.azimuth);
                int x, y;
                proj(view_projection(), &x, &y, h.a, 0.5, h.c);
                EXPECT_EQ(x, 500) << h.name;
                EXPECT_EQ(y, 290) << h.name;
                draw_frame();
                const rgb8 want = gamma ? h.gamma : h.linear;
                EXPECT_EQ(standin::pixel(x, y), want)
                    << (*form ? "pages" : "shell") << ", " << h.name << (gamma ? ", gamma" : "") << ": expected "
                    << str(want) << ", observed " << str(standin::pixel(x, y));
            }
}

// The same corners in the picture fitted into 1600x1200, twice the window's
// size: the origin at (1000, 880) and 600 pixels a unit put each corner,
// b = 0.5 straight ahead of the viewer, half a unit above the origin, at
// (1000, 580.5 less a hair), pixel (1000, 580).
TEST_F(frame_picture, PureHueCornersAtTwiceTheSize)
{
    use_picture(1600, 1200);
    for (const char* form : {"", "t"})
        for (const hue& h : hues) {
            set_view(form, 90, h.azimuth);
            draw_frame();
            EXPECT_EQ(standin::pixel(1000, 580), h.linear)
                << (*form ? "pages" : "shell") << ", " << h.name << ": expected " << str(h.linear) << ", observed "
                << str(standin::pixel(1000, 580));
        }
    use_picture(800, 600);
}

// The prism's rims, in Wireframe where no cap covers them: seen from
// straight above, each face stands on its hexagon edge and its nearest
// sample at every pixel is on the top rim, white; from straight below, on
// the bottom rim, black. Looked at in the middle of each edge.
TEST_F(frame_picture, PrismRimsWhiteOnTopBlackAtTheBottom)
{
    struct rim {
        const char* form;
        int tilt;
        double b;
        rgb8 colour;
    };
    const rim rims[] = {
        {"wp", 0, 1, {255, 255, 255}},
        {"wpg", 0, 1, {254, 254, 254}},
        {"wp", 180, 0, {0, 0, 0}},
        {"wpg", 180, 0, {0, 0, 0}},
    };
    const double corners[7][2] = {{0.5, 0}, {0.25, -k}, {-0.25, -k}, {-0.5, 0}, {-0.25, k}, {0.25, k}, {0.5, 0}};
    for (const rim& r : rims) {
        set_view(r.form, r.tilt, 0);
        draw_frame();
        for (int f = 0; f < 6; ++f) {
            int x, y;
            proj(view_projection(), &x, &y, (corners[f][0] + corners[f + 1][0]) / 2, r.b, (corners[f][1] + corners[f + 1][1]) / 2);
            EXPECT_EQ(standin::pixel(x, y), r.colour)
                << r.form << " tilt " << r.tilt << ", face " << f + 1 << " at (" << x << ", " << y << "): observed "
                << str(standin::pixel(x, y));
        }
    }
}

// The Wireframe grid of face 6 (magenta to red), seen level and face on
// (azimuth 60): its lines of constant s stand upright, 15 pixels apart on the
// prism, its lines of constant t lie level at b = 1, 0.95, ..., 0 (15 pixels
// apart). Runs of face 6's colours are counted along scan lines between the
// grid lines: upper half (1, u, s u + 1 - s), white on its top line; lower
// half (t, 0, (1 - s) t), black on its bottom line. Face 5's edge at s = 0
// has red equal to blue and is not counted; the faces behind show green or
// blue at full and do not match.
bool upper6(rgb8 c)
{
    return c == rgb8{255, 255, 255} || (c.r == 255 && c.b >= c.g && c.b < 255);
}

bool lower6(rgb8 c)
{
    return c == rgb8{0, 0, 0} || (c.g == 0 && c.r > c.b);
}

int runs(bool (*match)(rgb8), bool across, int at, int from, int to)
{
    int n = 0;
    bool in = false;
    for (int i = from; i <= to; ++i) {
        const bool m = match(across ? standin::pixel(i, at) : standin::pixel(at, i));
        n += m && !in;
        in = m;
    }
    return n;
}

TEST_F(frame_picture, WireframeTenLinesOfConstantSElevenOfConstantT)
{
    struct scan {
        const char* what;
        bool upper;
        bool across;    // along a row (counting lines of constant s)
        int at;         // the row or the column
        int from, to;
        int lines;
    };
    // Rows 223 and 358 are the heights 0.725 and 0.275, between level
    // lines; column 507 lies between the lines s = 0.5 and 0.6.
    const scan prism[] = {
        {"upper, constant s", true, true, 223, 415, 585, 10},
        {"lower, constant s", false, true, 358, 415, 585, 10},
        {"upper, constant t", true, false, 507, 130, 290, 11},
        {"lower, constant t", false, false, 507, 290, 450, 11},
    };
    // On the pyramid the lines of constant s fan out from the apex and cross
    // every column, so only they are counted there, along the same rows.
    const scan pyramid[] = {
        {"upper, constant s", true, true, 223, 415, 585, 10},
        {"lower, constant s", false, true, 358, 415, 585, 10},
    };
    set_view("wp", 90, 60);
    draw_frame();
    for (const scan& s : prism)
        EXPECT_EQ(runs(s.upper ? upper6 : lower6, s.across, s.at, s.from, s.to), s.lines) << "prism: " << s.what;
    set_view("w", 90, 60);
    draw_frame();
    for (const scan& s : pyramid)
        EXPECT_EQ(runs(s.upper ? upper6 : lower6, s.across, s.at, s.from, s.to), s.lines) << "pyramid: " << s.what;
}

}  // namespace

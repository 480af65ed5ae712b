// The order in which the shell's samples are plotted, seen through the
// samples that pass as they are plotted: the first rows at the apexes and
// rims, the order of the faces, the halves interleaved row by row, and which
// face draws each corner line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "probe.h"
#include "raster/proj.h"

namespace {

using standin::point;
using standin::rgb8;

// The first rows of a pair of halves: the upper half's row t = 0 all white
// (254 with the gamma curve), at the white apex on the pyramid and along the
// top rim or top edge on the prism; then the lower half's row t = 0, all
// black, at the black apex or along the bottom; then row 1, near the top.
// At the start view the top lies above row 200 and the bottom below 380.
struct firstrows {
    const char* form;
    int white;
};

TEST_F(each_sample, FirstRowsAtTheApexesAndRims)
{
    const firstrows cases[] = {{"", 255}, {"g", 254}, {"p", 255}, {"pg", 254},
                               {"t", 255}, {"tg", 254}, {"pt", 255}, {"ptg", 254}};
    // Samples at one depth repeat at a pixel only where narrowing that depth
    // to float rounded it down; 0 narrows exactly.
    default_view();
    const bool apexrepeats = static_cast<float>(getz(0, 1, 0)) < getz(0, 1, 0);
    for (const firstrows& f : cases) {
        const bool pyramid = std::string(f.form).find('p') == std::string::npos;
        set_view(f.form, 75, 0);
        draw_plain_frame();
        const std::vector<point> pts = block_points(solid_block());
        const rgb8 white{static_cast<std::uint8_t>(f.white), static_cast<std::uint8_t>(f.white),
                         static_cast<std::uint8_t>(f.white)};
        const rgb8 black{0, 0, 0};
        std::size_t n = 0;
        while (n < pts.size() && pts[n].colour == white && pts[n].y < 200) {
            if (pyramid) {
                EXPECT_TRUE(pts[n].x == 500 && pts[n].y == 150)
                    << f.form << ": white sample " << n << " at (" << pts[n].x << ", " << pts[n].y << ")";
            }
            ++n;
        }
        const std::size_t nwhite = n;
        while (n < pts.size() && pts[n].colour == black && pts[n].y > 380) {
            if (pyramid) {
                EXPECT_TRUE(pts[n].x == 500 && pts[n].y == 440)
                    << f.form << ": black sample " << n << " at (" << pts[n].x << ", " << pts[n].y << ")";
            }
            ++n;
        }
        const std::size_t nblack = n - nwhite;
        ASSERT_LT(n, pts.size()) << f.form;
        EXPECT_LT(pts[n].y, 200) << f.form << ": after the bottom row, sample " << n << " at (" << pts[n].x
                                 << ", " << pts[n].y << ") in " << str(pts[n].colour);
        EXPECT_GE(nwhite, 1u) << f.form;
        EXPECT_GE(nblack, 1u) << f.form;
        if (pyramid) {
            // The first of the top row's samples claims the apex; the other
            // 199 only as narrowing allows. Only one black sample passes.
            EXPECT_EQ(nwhite, apexrepeats ? 200u : 1u) << f.form;
            EXPECT_EQ(nblack, 1u) << f.form;
        }
    }
}

// Wireframe colours of the shell, told apart. On the upper half of face f
// the face's full channel is 255, the channel that changes with s lies above
// the empty one (u) except at s = 0, and below 255 except at s = 1. On the
// lower half the full channel is t, the changing one s * t or (1 - s) * t,
// the empty one 0.
//
// The fill pass has only s = 0.1, ..., 1.0, so a corner line's colour (the
// changing channel equal to the full or to the empty one) comes there from
// s = 1 alone, for t of 0.04 or more. The grid pass's rows are dense in s
// but lie at t = 0, 0.1, ..., 1: colours whose height level (255 u on the
// upper half, 255 t on the lower) is one of theirs are left out.
enum channel { R, G, B };

struct face {
    channel full, change, empty;
};

// Faces 1..6 in drawing order: red-yellow, yellow-green, green-cyan,
// cyan-blue, blue-magenta, magenta-red.
constexpr face faces[6] = {{R, G, B}, {G, R, B}, {G, B, R}, {B, G, R}, {B, R, G}, {R, B, G}};

int ch(rgb8 c, channel k)
{
    return k == R ? c.r : k == G ? c.g : c.b;
}

// Whether a height level may come from a grid row: within 1 of 25.5 k, which
// covers both 255 t and 255 (1 - t) at t = k / 10.
bool gridlevel(int n)
{
    for (int k = 0; k <= 10; ++k)
        if (n >= static_cast<int>(25.5 * k) - 1 && n <= static_cast<int>(25.5 * k) + 1)
            return true;
    return false;
}

// Face of an upper-half sample strictly inside the face (s neither 0 nor 1,
// t below 1), or -1.
int upper_face(rgb8 c)
{
    for (int f = 0; f < 6; ++f) {
        const int full = ch(c, faces[f].full), change = ch(c, faces[f].change), empty = ch(c, faces[f].empty);
        if (full == 255 && change < 255 && change > empty)
            return f;
    }
    return -1;
}

// Face of a lower-half sample away from both corner lines, or -1.
int lower_face(rgb8 c)
{
    for (int f = 0; f < 6; ++f) {
        const int full = ch(c, faces[f].full), change = ch(c, faces[f].change), empty = ch(c, faces[f].empty);
        if (full < 255 && empty == 0 && change > 0 && change < full)
            return f;
    }
    return -1;
}

// The corner line between face f and face f + 1, from the fill pass at a
// height level clear of the grid rows, on half h (0 upper, 1 lower), or -1.
// Corner line f is corner f + 2 of the hexagon: yellow for f = 0 ... red for
// f = 5. On it face f's changing channel has reached its end.
int corner_line(rgb8 c, int* half)
{
    for (int f = 0; f < 6; ++f) {
        const face& e = faces[f];
        const bool rising = e.change == faces[(f + 1) % 6].full;
        const int full = ch(c, e.full), change = ch(c, e.change), empty = ch(c, e.empty);
        // The height level is the empty channel (u) on the upper half, the
        // full one (t) on the lower half.
        const auto clear = [](int level) { return level >= 11 && level <= 244 && !gridlevel(level); };
        if (full == 255 && clear(empty) && (rising ? change == 255 : change == empty)) {
            *half = 0;
            return f;
        }
        if (empty == 0 && clear(full) && (rising ? change == full : change == 0)) {
            *half = 1;
            return f;
        }
    }
    return -1;
}

TEST_F(each_sample, FacesInOrderHalvesInterleavedEachCornerLineOnce)
{
    const char* const names[6] = {"yellow", "green", "cyan", "blue", "magenta", "red"};
    for (const char* form : {"w", "wp"}) {
        set_view(form, 75, 0);
        draw_plain_frame();
        const std::vector<point> pts = block_points(solid_block());
        long first[6], last[6];
        for (int f = 0; f < 6; ++f)
            first[f] = -1, last[f] = -1;
        for (std::size_t n = 0; n < pts.size(); ++n) {
            int f = upper_face(pts[n].colour);
            if (f < 0)
                f = lower_face(pts[n].colour);
            if (f < 0)
                continue;
            if (first[f] < 0)
                first[f] = static_cast<long>(n);
            last[f] = static_cast<long>(n);
        }
        for (int f = 0; f < 6; ++f)
            ASSERT_GE(first[f], 0) << form << ": nothing of face " << f + 1 << " was drawn";
        for (int f = 0; f + 1 < 6; ++f)
            EXPECT_LT(last[f], first[f + 1]) << form << ": face " << f + 1 << " and face " << f + 2 << " overlap";

        // Each corner line on each half: drawn, and only while the face
        // before it (the one whose s = 1 edge it is) is being drawn.
        int count[6][2] = {};
        for (std::size_t n = 0; n < pts.size(); ++n) {
            int h;
            const int f = corner_line(pts[n].colour, &h);
            if (f < 0)
                continue;
            ++count[f][h];
            const long at = static_cast<long>(n);
            EXPECT_TRUE(at >= first[f] && at <= last[f])
                << form << ": the " << names[f] << " line (" << (h == 0 ? "upper" : "lower")
                << " half) drawn at sample " << n << " in " << str(pts[n].colour) << ", outside face " << f + 1
                << " (samples " << first[f] << " to " << last[f] << ")";
        }
        for (int f = 0; f < 6; ++f)
            for (int h = 0; h < 2; ++h)
                EXPECT_GT(count[f][h], 0) << form << ": the " << names[f] << " line is missing on the "
                                          << (h == 0 ? "upper" : "lower") << " half";

        // Fill rows of face 1 with t below and above 0.5: on each half one
        // of them comes before one of the other half's, so neither half is
        // drawn whole before the other.
        long upper_early = -1, upper_late = -1, lower_early = -1, lower_late = -1;
        for (std::size_t n = 0; n < pts.size(); ++n) {
            const rgb8 c = pts[n].colour;
            const long at = static_cast<long>(n);
            if (upper_face(c) == 0 && !gridlevel(c.b)) {
                if (c.b > 140 && upper_early < 0)
                    upper_early = at;  // t < 0.45
                if (c.b < 115)
                    upper_late = at;   // t > 0.55
            }
            if (lower_face(c) == 0 && !gridlevel(c.r)) {
                if (c.r < 115 && lower_early < 0)
                    lower_early = at;
                if (c.r > 140)
                    lower_late = at;
            }
        }
        ASSERT_TRUE(upper_early >= 0 && upper_late >= 0 && lower_early >= 0 && lower_late >= 0) << form;
        EXPECT_LT(upper_early, lower_late) << form << ": face 1's lower half came before its upper half";
        EXPECT_LT(lower_early, upper_late) << form << ": face 1's upper half came before its lower half";
    }
}

}  // namespace

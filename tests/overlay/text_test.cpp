// Text: the overlay's exact bytes, raster positions and colour, the angle
// readout at the wrap and the limits, render_string, and the key list.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/keys.h"
#include "frame/view.h"
#include "harness.h"
#include "app/program.h"
#include "overlay/text.h"

namespace {

// The degree sign is the one Latin-1 byte 0xB0.
const std::string deg = "\xB0";

struct line {
    int x, y;
    std::string bytes;
};

std::vector<line> overlay_lines(const std::string& th, const std::string& ph)
{
    return {
        {0, 15, "[W/S]:Wireframe/Surface"},
        {0, 30, "[P]:  Pyramid/Prism"},
        {0, 45, "[T]:  Tree/Solid"},
        {0, 60, "[A]:  show/hide Axes"},
        {0, 75, "[1/0]:gamma correction ON/OFF"},
        {0, 105, th},
        {0, 120, ph},
    };
}

// Compares the text the stand-in recorded with the lines expected, all in
// the overlay's light grey: 0.8 of full, which a framebuffer stores as 204.
void expect_overlay(const std::vector<line>& want, const std::string& name)
{
    const std::vector<standin::text>& got = standin::texts();
    ASSERT_EQ(got.size(), want.size()) << name;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].x, want[i].x) << name << ", line " << i;
        EXPECT_EQ(got[i].y, want[i].y) << name << ", line " << i;
        EXPECT_EQ(got[i].bytes, want[i].bytes) << name << ", line " << i;
        EXPECT_EQ(got[i].colour, (standin::rgb8{204, 204, 204})) << name << ", line " << i;
    }
}

TEST(Overlay, LinesPositionsAndColour)
{
    struct view {
        int tilt, azimuth;
        std::string th, ph;
    };
    const view views[] = {
        {75, 0, "th= 75" + deg, "ph=  0" + deg},
        {0, 359, "th=  0" + deg, "ph=359" + deg},
        {180, 100, "th=180" + deg, "ph=100" + deg},
        {9, 10, "th=  9" + deg, "ph= 10" + deg},
    };
    for (const view& v : views) {
        set_view("", v.tilt, v.azimuth);
        standin::reset();
        overlay(frame_of(program_view(), window_picture), the_program.t);
        const std::string name = "tilt " + std::to_string(v.tilt) + " azimuth " + std::to_string(v.azimuth);
        // The colour comes first: text takes it when its position is set.
        const std::vector<std::string> calls = {
            "glColor4f(0.800000012,0.800000012,0.800000012,0)",
            "glRasterPos2i(0,15)",
            "glRasterPos2i(0,30)",
            "glRasterPos2i(0,45)",
            "glRasterPos2i(0,60)",
            "glRasterPos2i(0,75)",
            "glRasterPos2i(0,105)",
            "glRasterPos2i(0,120)",
        };
        EXPECT_EQ(standin::calls(), calls) << name;
        expect_overlay(overlay_lines(v.th, v.ph), name);
    }
}

TEST(Overlay, ReadoutAfterKeysAtTheWrapAndTheLimits)
{
    struct press {
        const char* what;
        int tilt, azimuth, key;
        std::string th, ph;
    };
    const press presses[] = {
        {"right at azimuth 0", 75, 0, GLUT_KEY_RIGHT, "th= 75" + deg, "ph=359" + deg},
        {"left at azimuth 359", 75, 359, GLUT_KEY_LEFT, "th= 75" + deg, "ph=  0" + deg},
        {"down at tilt 1", 1, 0, GLUT_KEY_DOWN, "th=  0" + deg, "ph=  0" + deg},
        {"down at tilt 0", 0, 0, GLUT_KEY_DOWN, "th=  0" + deg, "ph=  0" + deg},
        {"up at tilt 179", 179, 0, GLUT_KEY_UP, "th=180" + deg, "ph=  0" + deg},
        {"up at tilt 180", 180, 0, GLUT_KEY_UP, "th=180" + deg, "ph=  0" + deg},
    };
    for (const press& p : presses) {
        set_view("", p.tilt, p.azimuth);
        specialkey(p.key, 0, 0);
        standin::reset();
        overlay(frame_of(program_view(), window_picture), the_program.t);
        expect_overlay(overlay_lines(p.th, p.ph), p.what);
    }
}

TEST(Overlay, SameInEveryFormOfTheFrame)
{
    // All 32 combinations of Wireframe, Prism, Tree, axes and gamma curve.
    const char letters[] = "wptag";
    for (int m = 0; m < 32; ++m) {
        std::string form;
        for (int k = 0; k < 5; ++k)
            if (m & (1 << k))
                form += letters[k];
        set_view(form, 120, 211);
        standin::keep_points(false);
        draw_frame();
        standin::keep_points(true);
        expect_overlay(overlay_lines("th=120" + deg, "ph=211" + deg), "form \"" + form + "\"");
    }
}

TEST(Overlay, NothingInAViewWithoutItsText)
{
    // The page's view without the text: no colour, no raster position, no
    // line, on its own and in a whole frame of each of two forms.
    for (const char* form : {"", "wpa"}) {
        set_view(form, 75, 0);
        program_view().text = false;
        standin::reset();
        overlay(frame_of(program_view(), window_picture), the_program.t);
        EXPECT_TRUE(standin::calls().empty()) << "form \"" << form << "\"";
        standin::keep_points(false);
        draw_frame();
        standin::keep_points(true);
        EXPECT_TRUE(standin::texts().empty()) << "form \"" << form << "\"";
    }
    default_view();
}

TEST(RenderString, BytesGoToTheFontAsTheyAre)
{
    struct text {
        int x, y;
        std::string bytes;
    };
    // Bytes above 0x7F are handed over as unsigned values (the stand-in
    // fails a negative character code); an empty text only places.
    const text texts[] = {
        {3, 4, ""},
        {10, 20, "A z"},
        {-5, 700, "\x01\x7F\x80\xB0\xFF"},
    };
    for (const text& t : texts) {
        standin::reset();
        render_string(the_program.t, t.x, t.y, t.bytes.c_str());
        const std::string place = "glRasterPos2i(" + std::to_string(t.x) + "," + std::to_string(t.y) + ")";
        EXPECT_EQ(standin::calls(), std::vector<std::string>{place});
        ASSERT_EQ(standin::texts().size(), 1u);
        EXPECT_EQ(standin::texts()[0].bytes, t.bytes) << place;
    }
}

TEST(KeyList, EightLinesByteForByte)
{
    testing::internal::CaptureStderr();
    print_keylist();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), keylist());
}

}  // namespace

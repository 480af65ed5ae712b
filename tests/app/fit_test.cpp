// The window's picture fitted into other sizes: the mapping and the counts
// worked out by hand from the scale factor, the window's own picture to the
// last bit, and frames at other sizes as the plain procedure draws them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "frame/picture.h"
#include "app/program.h"
#include "harness.h"
#include "plain.h"

namespace {

TEST(Fit, MappingAndCountsAtEachSize)
{
    struct fit {
        int width, height;
        int ixc, iyc;
        double scale;
        int nrows, samples;
        int text_x, text_y, text_scale;
    };
    const fit cases[] = {
        // f = 1: the window's picture.
        {800, 600, 500, 440, 300, 400, 200, 0, 0, 1},
        // f = 2.
        {1600, 1200, 1000, 880, 600, 800, 400, 0, 0, 2},
        // f = 5/6, wider than the picture: ox = 166.67.
        {1000, 500, 583, 367, 250, 334, 167, 167, 0, 1},
        // A phone upright at 3 device pixels a CSS pixel: f = 1.4625,
        // oy = 827.25.
        {1170, 2532, 731, 1471, 438.75, 585, 293, 0, 827, 1},
        // Full HD: f = 1.8, ox = 240.
        {1920, 1080, 1140, 792, 540, 720, 360, 240, 0, 1},
        // f = 5 at most: 8000x3000 is 4000x3000 centred.
        {8000, 3000, 4500, 2200, 1500, 2000, 1000, 2000, 0, 5},
    };
    for (const fit& c : cases) {
        const picture p = fitted_picture(c.width, c.height);
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(p.width, c.width) << name;
        EXPECT_EQ(p.height, c.height) << name;
        EXPECT_EQ(p.ixc, c.ixc) << name;
        EXPECT_EQ(p.iyc, c.iyc) << name;
        EXPECT_EQ(p.scale, c.scale) << name;
        EXPECT_EQ(p.nrows, c.nrows) << name;
        EXPECT_EQ(p.rowstep, 1.0 / c.nrows) << name;
        EXPECT_EQ(p.surface_samples, c.samples) << name;
        EXPECT_EQ(p.surface_step, 1.0 / c.samples) << name;
        EXPECT_EQ(p.text_x, c.text_x) << name;
        EXPECT_EQ(p.text_y, c.text_y) << name;
        EXPECT_EQ(p.text_scale, c.text_scale) << name;
    }
    // 1.0 / 400 and 1.0 / 200 are the very doubles 0.0025 and 0.005, so at
    // 800x600 every sample lies where the window's picture has it.
    const picture w = fitted_picture(800, 600);
    EXPECT_EQ(w.rowstep, 0.0025);
    EXPECT_EQ(w.surface_step, 0.005);
}

// Centred, for a picture without the key list: the origin's column is
// floor(ox + 400 f + 0.5), every other field as without.
TEST(Fit, CentredMovesOnlyTheOriginsColumn)
{
    struct fit {
        int width, height, ixc;
    };
    const fit cases[] = {
        {800, 600, 400},     // f = 1
        {1600, 1200, 800},   // f = 2
        {1000, 500, 500},    // f = 5/6, ox = 166.67: 166.67 + 333.33
        {1920, 1080, 960},   // f = 1.8, ox = 240: 240 + 720
        {8000, 3000, 4000},  // f = 5, ox = 2000
    };
    for (const fit& c : cases) {
        const picture p = fitted_picture(c.width, c.height, true);
        const picture q = fitted_picture(c.width, c.height);
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(p.ixc, c.ixc) << name;
        const auto rest = [](const picture& r) {
            return std::make_tuple(r.width, r.height, r.iyc, r.scale, r.nrows, r.rowstep, r.surface_samples,
                                   r.surface_step, r.text_x, r.text_y, r.text_scale);
        };
        EXPECT_TRUE(rest(p) == rest(q)) << name << ": another field differs";
    }
}

// At other sizes the program's frame is the plain procedure's, picture and
// depth buffer, in every form.
TEST(Fit, FramesAtOtherSizesMatchThePlainProcedure)
{
    struct size {
        int width, height;
    };
    standin::keep_points(false);
    for (const size s : {size{1600, 1200}, size{1000, 500}, size{333, 777}}) {
        use_picture(s.width, s.height);
        for (const char* form : {"", "p", "t", "pt", "w", "wp", "wt", "wpta", "pag"})
            for (const int azimuth : {0, 33}) {
                const std::string name = std::string("form_") + form + "_" + std::to_string(s.width) + "x" +
                                         std::to_string(s.height) + "_ph" + std::to_string(azimuth);
                set_view(form, 75, azimuth);
                standin::reset();
                display_plain(plot_sample);
                const std::vector<standin::rgb8> plain(standin::image(),
                                                       standin::image() + s.width * s.height);
                const std::vector<float> plainz = depth_cells();
                draw_frame();
                EXPECT_TRUE(same_picture(standin::image(), plain.data(), s.width, s.height, name));
                EXPECT_TRUE(plainz == depth_cells()) << name << ": depth buffers differ";
            }
    }
    use_picture(800, 600);
    standin::keep_points(true);
}

// The overlay at twice the size: every pixel of the window's text becomes a
// block of two by two, from the same corner, and nothing else is lit there.
TEST(Fit, TextAtTwiceTheSizeIsTheWindowsInBlocks)
{
    set_view("", 75, 0);
    draw_frame();
    const int w = 280, h = 130;  // around the overlay's text, clear of the solid
    const standin::rgb8 background = standin::pixel(w - 1, 0);
    std::vector<standin::rgb8> small;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            small.push_back(standin::pixel(x, y));
    use_picture(1600, 1200);
    draw_frame();
    int lit = 0, wrong = 0;
    for (int y = 0; y < 2 * h; ++y)
        for (int x = 0; x < 2 * w; ++x) {
            const standin::rgb8 want = small[(y / 2) * w + x / 2];
            lit += want != background;
            wrong += standin::pixel(x, y) != want;
        }
    use_picture(800, 600);
    EXPECT_GT(lit, 4 * 1000) << "the text's pixels, four to each of the window's";
    EXPECT_EQ(wrong, 0) << "pixels of the doubled text that differ from the window's";
}

}  // namespace

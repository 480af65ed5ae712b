// The lens where the frame takes a sample's colour: each sample of known
// colour (the faces' and a cap's corners, the pages' axis at mid-height) as
// the lens shows it, the expected bytes worked out here from the stated
// formulas; after the gamma curve when it is on; and a frame through a
// lens as the plain procedure draws it, in every form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "probe.h"
#include "raster/rgb.h"
#include "solid/solid.h"
#include "srgb.h"

namespace {

// Perceived lightness and deuteranopia (Machado, Oliveira and Fernandes,
// 2009, severity 1) of the colour (r, g, b) as drawn.
void grey_of(const int in[3], int out[3])
{
    out[0] = out[1] = out[2] = encoded(0.2126 * decoded(in[0]) + 0.7152 * decoded(in[1]) + 0.0722 * decoded(in[2]));
}

void deutan_of(const int in[3], int out[3])
{
    constexpr double m[3][3] = {
        {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
    for (int i = 0; i < 3; ++i)
        out[i] = encoded(m[i][0] * decoded(in[0]) + m[i][1] * decoded(in[1]) + m[i][2] * decoded(in[2]));
}

struct known {
    const char* name;
    sample p;
    double lin[3];  // its linear colour
    int linear[3];  // as drawn without a lens or the gamma curve
};

const known samples[] = {
    {"red", {shell_part, 0, upper, 0, 1}, {1, 0, 0}, {255, 0, 0}},
    {"yellow", {shell_part, 0, upper, 1, 1}, {1, 1, 0}, {255, 255, 0}},
    {"blue", {shell_part, 3, upper, 1, 1}, {0, 0, 1}, {0, 0, 255}},
    {"white", {cap_part, 2, upper, 0.5, 0.5}, {1, 1, 1}, {255, 255, 255}},
    {"mid grey", {page_part, 1, upper, 0, 1}, {0.5, 0.5, 0.5}, {127, 127, 127}},
    // Lower red-yellow face at s 0.5, t 0.8: red 0.8, green 0.4.
    {"mixed", {shell_part, 0, lower, 0.5, 0.8}, {0.8, 0.4, 0}, {204, 102, 0}},
};

TEST(LensAtTheSample, EachKnownSampleThroughTwoLensesWithAndWithoutGamma)
{
    struct {
        lens_kind k;
        void (*of)(const int in[3], int out[3]);
    } const lenses[] = {{lens_kind::lightness, grey_of}, {lens_kind::deuteranopia, deutan_of}};
    for (bool gamma : {false, true})
        for (const auto& l : lenses)
            for (const known& s : samples) {
                view v = start_view();
                v.prism = true;
                v.gamma = gamma;
                int plain[3];
                sample_colour(v, s.p, &plain[0], &plain[1], &plain[2]);
                // The white cap is 255 in both modes; the gamma curve
                // itself is checked on its own (raster/rgb_test.cpp).
                int curved[3];
                for (int i = 0; i < 3; ++i)
                    curved[i] = s.p.kind == cap_part ? 255 : gamma_level(s.lin[i]);
                const int* drawn = gamma ? curved : s.linear;
                ASSERT_EQ(plain[0] * 65536 + plain[1] * 256 + plain[2], drawn[0] * 65536 + drawn[1] * 256 + drawn[2])
                    << s.name << ": the colour without a lens";
                int want[3];
                l.of(drawn, want);
                v.lens = l.k;
                int got[3];
                sample_colour(v, s.p, &got[0], &got[1], &got[2]);
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(got[i], want[i]) << s.name << (gamma ? " with gamma" : "") << ", lens "
                                               << static_cast<int>(l.k) << ", channel " << i;
            }
}

TEST(LensAtTheSample, EveryLensAndFormMatchesThePlainProcedure)
{
    standin::keep_points(false);
    std::vector<standin::rgb8> plain(standin::width * standin::height);
    for (const char* form : {"", "p", "t", "w", "pg", "wpt"})
        for (int k = 1; k < nlenses; ++k) {
            const std::string name = std::string("lens") + std::to_string(k) + "_form_" + form;
            set_view(form, 75, 30);
            program_view().lens = static_cast<lens_kind>(k);
            draw_plain_frame();
            std::memcpy(plain.data(), standin::image(), plain.size() * sizeof plain[0]);
            draw_frame();
            EXPECT_EQ(compare_picture(plain.data(), name), 0);
        }
    program_view().lens = lens_kind::colours;
    standin::keep_points(true);
}

}  // namespace

// The frame as the program draws it (each covered pixel handed to GL once,
// in its winner's colour) against the plain procedure (every passing sample
// handed to GL as it passes, its colour converted first): the same picture
// and the same depth buffer for every form, both colour modes and views from
// above, level, below and in between.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "probe.h"
#include "raster/zbuf.h"

namespace {

struct view {
    int tilt, azimuth;
};

// Among them views in which rows of later patches lie wholly behind what
// earlier ones stored, which the program skips: the bottom cap at the start
// view, the back faces seen from the other side (azimuth 180).
constexpr view views[] = {{75, 0},    {0, 0},     {90, 0},   {180, 0}, {91, 137},
                          {33, 251},  {120, 359}, {147, 45}, {75, 180}};

const char* const forms[] = {"", "p", "t", "pt", "w", "wp", "wt", "wpt"};

TEST(Identity, EveryFormAndViewMatchesThePlainProcedure)
{
    standin::keep_points(false);
    std::vector<standin::rgb8> plain(standin::width * standin::height);
    std::vector<float> plainz;
    for (const char* form : forms)
        for (const char* gamma : {"", "g"})
            for (const view& v : views) {
                const std::string name = std::string("form_") + form + gamma + "_th" + std::to_string(v.tilt) +
                                         "_ph" + std::to_string(v.azimuth);
                set_view(std::string(form) + gamma, v.tilt, v.azimuth);
                draw_plain_frame();
                std::memcpy(plain.data(), standin::image(), plain.size() * sizeof plain[0]);
                plainz = depth_cells();
                draw_frame();
                EXPECT_EQ(compare_picture(plain.data(), name), 0);
                EXPECT_TRUE(plainz == depth_cells()) << name << ": depth buffers differ";
            }
    standin::keep_points(true);
}

}  // namespace

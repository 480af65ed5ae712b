// The web page's angle table against the desktop's C library: every entry
// is the cosine and sine that set_azimuth and set_tilt compute, and so is
// what the page's own cos_sin (web/trig.cpp, compiled here under another
// name beside the desktop's) gives for every whole degree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "frame/trig.h"
#include "frame/view.h"
#include "web/angles.h"

// The page's cos_sin, the very source the module is built from.
#define cos_sin page_cos_sin
#include "web/trig.cpp"
#undef cos_sin

namespace {

bool same_bits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(WebAngles, EveryWholeDegreeIsTheDesktopsCache)
{
    for (int deg = 0; deg < 360; ++deg) {
        EXPECT_TRUE(same_bits(web::angles[deg].c, std::cos(radians(deg)))) << "cos, degree " << deg;
        EXPECT_TRUE(same_bits(web::angles[deg].s, std::sin(radians(deg)))) << "sin, degree " << deg;
        view v;
        set_azimuth(v, deg);
        set_tilt(v, deg % 181);
        EXPECT_TRUE(same_bits(web::angles[deg].c, v.cos_azimuth) && same_bits(web::angles[deg].s, v.sin_azimuth))
            << "azimuth " << deg;
        EXPECT_TRUE(same_bits(web::angles[deg % 181].c, v.cos_tilt) && same_bits(web::angles[deg % 181].s, v.sin_tilt))
            << "tilt " << deg % 181;
    }
}

TEST(WebAngles, ThePagesCosSinIsTheDesktops)
{
    for (int deg = 0; deg < 360; ++deg) {
        double pc, ps, dc, ds;
        page_cos_sin(deg, &pc, &ps);
        cos_sin(deg, &dc, &ds);
        EXPECT_TRUE(same_bits(pc, dc) && same_bits(ps, ds)) << "degree " << deg;
    }
}

}  // namespace

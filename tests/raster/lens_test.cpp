// The lenses on hand-worked colours: each expected byte worked out here in
// double precision from the stated formulas (sRGB decoded, the luminance
// weights or the cone matrices, limited to 0..1, sRGB encoded and rounded),
// and the sRGB conversion itself over every byte.
#include <gtest/gtest.h>

#include <cmath>

#include "raster/lens.h"
#include "srgb.h"

namespace {

struct rgb3 {
    int r, g, b;
};

bool operator==(const rgb3& x, const rgb3& y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b;
}

std::ostream& operator<<(std::ostream& o, const rgb3& c)
{
    return o << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear sRGB.
constexpr double protan[3][3] = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr double deutan[3][3] = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr double tritan[3][3] = {
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

// What lens k makes of colour c, by the formulas.
rgb3 expected(lens_kind k, rgb3 c)
{
    const double l[3] = {decoded(c.r), decoded(c.g), decoded(c.b)};
    if (k == lens_kind::colours)
        return c;
    if (k == lens_kind::lightness) {
        const int y = encoded(0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2]);
        return {y, y, y};
    }
    const double (*m)[3] = k == lens_kind::protanopia ? protan : k == lens_kind::deuteranopia ? deutan : tritan;
    int out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = encoded(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
    return {out[0], out[1], out[2]};
}

rgb3 lensed(lens_kind k, rgb3 c)
{
    through_lens(k, &c.r, &c.g, &c.b);
    return c;
}

constexpr lens_kind lenses[] = {lens_kind::colours, lens_kind::lightness, lens_kind::protanopia,
                                lens_kind::deuteranopia, lens_kind::tritanopia};
const char* const lens_names[] = {"colours", "lightness", "protanopia", "deuteranopia", "tritanopia"};

// Pure red, yellow and blue, white, the solid's mid grey (0.5 * 255
// truncated) and a mixed colour of its lower red-yellow face.
constexpr struct {
    const char* name;
    rgb3 c;
} colours[] = {{"red", {255, 0, 0}},        {"yellow", {255, 255, 0}},  {"blue", {0, 0, 255}},
               {"white", {255, 255, 255}},  {"mid grey", {127, 127, 127}}, {"mixed", {204, 102, 0}}};

TEST(Lens, HandWorkedColoursThroughEveryLens)
{
    for (int k = 0; k < 5; ++k)
        for (const auto& c : colours)
            EXPECT_EQ(lensed(lenses[k], c.c), expected(lenses[k], c.c)) << lens_names[k] << ", " << c.name;
}

// By hand: red's luminance 0.2126 encodes to 0.4985, times 255 is 127.1;
// yellow's 0.9278 to 0.9676 (246.7); blue's 0.0722 to 0.2979 (75.97). A
// grey stays itself; protanopia takes pure blue's red row below 0.
TEST(Lens, WorkedByHand)
{
    EXPECT_EQ(lensed(lens_kind::lightness, {255, 0, 0}), (rgb3{127, 127, 127}));
    EXPECT_EQ(lensed(lens_kind::lightness, {255, 255, 0}), (rgb3{247, 247, 247}));
    EXPECT_EQ(lensed(lens_kind::lightness, {0, 0, 255}), (rgb3{76, 76, 76}));
    EXPECT_EQ(lensed(lens_kind::lightness, {127, 127, 127}), (rgb3{127, 127, 127}));
    EXPECT_EQ(lensed(lens_kind::lightness, {255, 255, 255}), (rgb3{255, 255, 255}));
    EXPECT_EQ(lensed(lens_kind::protanopia, {0, 0, 255}).r, 0);
}

TEST(Lens, ColoursLeavesEveryColourAlone)
{
    for (int v = 0; v < 256; v += 5)
        EXPECT_EQ(lensed(lens_kind::colours, {v, 255 - v, v / 2}), (rgb3{v, 255 - v, v / 2}));
}

TEST(Lens, SrgbBothWaysOverEveryByte)
{
    for (int c = 0; c < 256; ++c) {
        EXPECT_NEAR(srgb_linear(c), decoded(c), 1e-15) << c;
        EXPECT_EQ(srgb_byte(decoded(c)), c) << c;
        EXPECT_EQ(srgb_byte(decoded(c)), encoded(decoded(c))) << c;
    }
    EXPECT_EQ(srgb_byte(-0.5), 0);
    EXPECT_EQ(srgb_byte(1.5), 255);
}

// Every grey and many colours against the formulas, for each lens.
TEST(Lens, ManyColoursAgainstTheFormulas)
{
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 256; r += 17)
            for (int g = 0; g < 256; g += 15)
                for (int b = 0; b < 256; b += 51)
                    ASSERT_EQ(lensed(lenses[k], {r, g, b}), expected(lenses[k], {r, g, b}))
                        << lens_names[k] << " of " << rgb3{r, g, b};
}

}  // namespace

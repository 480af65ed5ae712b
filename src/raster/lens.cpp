// Lenses on the drawn colours: sRGB bytes to linear values and back, and
// what each lens makes of a colour.
#include "raster/lens.h"

namespace {

// x ^ 0.4 for x in (0, 1], by Newton's steps on y ^ 5 = x ^ 2 from y = 1,
// which fall toward the root from above. Plain arithmetic, so that the
// tables below are the same bits in every build.
double root_two_fifths(double x)
{
    const double a = x * x;
    double y = 1;
    for (int i = 0; i < 100; ++i) {
        const double y4 = (y * y) * (y * y);
        const double next = (4 * y + a / y4) / 5;
        if (next >= y)
            break;
        y = next;
    }
    return y;
}

// The linear value of the sRGB value e in [0, 1].
double decode(double e)
{
    if (e <= 0.04045)
        return e / 12.92;
    const double x = (e + 0.055) / 1.055;
    return (x * x) * root_two_fifths(x);
}

struct tables {
    double linear[256];  // of each byte
    double half[256];    // half[n]: of the sRGB value halfway between bytes n - 1 and n (n = 1..255)
};

// Worked out on first use, not kept in the program as data: the page
// carries its module in its own few hundred kilobytes.
tables make_tables()
{
    tables t{};
    for (int c = 0; c < 256; ++c)
        t.linear[c] = decode(c / 255.0);
    for (int n = 1; n < 256; ++n)
        t.half[n] = decode((2 * n - 1) / 510.0);
    return t;
}

const tables& table()
{
    static const tables t = make_tables();
    return t;
}

// The three matrices on linear sRGB, rows red, green, blue.
constexpr double cones[3][3][3] = {
    // protanopia
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
    // deuteranopia
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
    // tritanopia
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
};

int row_byte(const double (&m)[3], double lr, double lg, double lb)
{
    const double v = m[0] * lr + m[1] * lg + m[2] * lb;
    return srgb_byte(v < 0 ? 0 : v > 1 ? 1 : v);
}

}  // namespace

double srgb_linear(int c)
{
    return table().linear[c < 0 ? 0 : c > 255 ? 255 : c];
}

int srgb_byte(double v)
{
    // The number of halfway values at or below v: they rise with n.
    const double* half = table().half;
    int n = 0;
    for (int step = 128; step > 0; step /= 2)
        if (v >= half[n + step])
            n += step;
    return n;
}

void through_lens(lens_kind k, int* r, int* g, int* bl)
{
    if (k == lens_kind::colours)
        return;
    const double lr = srgb_linear(*r), lg = srgb_linear(*g), lb = srgb_linear(*bl);
    if (k == lens_kind::lightness) {
        *r = *g = *bl = srgb_byte(0.2126 * lr + 0.7152 * lg + 0.0722 * lb);
        return;
    }
    const int which = static_cast<int>(k) - static_cast<int>(lens_kind::protanopia);
    if (which < 0 || which >= 3)
        return;
    const auto& m = cones[which];
    *r = row_byte(m[0], lr, lg, lb);
    *g = row_byte(m[1], lr, lg, lb);
    *bl = row_byte(m[2], lr, lg, lb);
}

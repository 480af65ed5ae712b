// Colour conversion: linear channel values to display values.
#include "raster/rgb.h"

#include <cmath>

int gamma_level(double v)
{
    if (v <= 0)
        return 0;
    double f;
    if (v <= 0.00174) {
        f = 32 * v;
    } else {
        // Summed in this order; another order changes the last bit.
        const double tail = 0.028 / (v + 0.17) + 0.026 * (1 - v);
        f = (0.001 / (v + 0.0041) + tail + 0.975072) * std::sqrt(v);
    }
    const int n = static_cast<int>(f * 255);
    return n >= 256 ? 255 : n;
}

namespace {

int display_value(bool gamma, double v)
{
    const int n = gamma ? gamma_level(v) : static_cast<int>(v * 255);
    return n < 0 ? 0 : n >= 256 ? 255 : n;
}

}  // namespace

void rgb(bool gamma, int* r, int* g, int* b, double lr, double lg, double lb)
{
    *r = display_value(gamma, lr);
    *g = display_value(gamma, lg);
    *b = display_value(gamma, lb);
}

void hsl_linear(double h, double s, double l, double lin[3])
{
    const double c = (1 - std::fabs(2 * l - 1)) * s;
    const double sixth = h / 60;
    const int k = static_cast<int>(sixth) % 6;
    // The middle component's share of the chroma: rising in even sixths,
    // falling in odd ones.
    const double f = sixth - static_cast<int>(sixth);
    const double x = c * (k % 2 == 0 ? f : 1 - f);
    // Which component is largest, middle and smallest in each sixth.
    static constexpr int order[6][3] = {{0, 1, 2}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}, {0, 2, 1}};
    const double m = l - c / 2;
    lin[order[k][0]] = m + c;
    lin[order[k][1]] = m + x;
    lin[order[k][2]] = m;
}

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

// The cosine and sine of every whole-degree angle 0..360 as this system's C
// library computes them for deg * 3.14159265 / 180 (the program's value of
// pi, multiplying first): one line a degree, "DEG COS SIN", each value the
// 16 hexadecimal digits of its IEEE double, most significant first. The
// page must hold exactly these in its angle cache.
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

std::uint64_t bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

}  // namespace

int main()
{
    for (int deg = 0; deg <= 360; ++deg) {
        const double r = deg * 3.14159265 / 180;
        std::printf("%d %016" PRIx64 " %016" PRIx64 "\n", deg, bits(std::cos(r)), bits(std::sin(r)));
    }
}

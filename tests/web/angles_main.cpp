// Writes web/angles.h: the cosine and sine of every whole-degree angle
// 0..359, as this system's C library computes them for the program's
// radians(deg), as exact hexadecimal doubles.
//   make angles   (build/test/tests/web/web_angles > web/angles.h)
#include <cmath>
#include <cstdio>

#include "frame/trig.h"

int main()
{
    std::puts(
        "// The angle cache of the desktop program, for the web page: cos and sin of\n"
        "// radians(deg) for every whole degree 0..359, as the desktop's C library\n"
        "// (glibc) computes them. The page's C library rounds 22 of these\n"
        "// differently in the last bit, which would move pixels; the page takes its\n"
        "// cache from here (web/trig.cpp). Made by make angles, with the test\n"
        "// build's tool build/test/tests/web/web_angles, and checked against the\n"
        "// C library by tests/web/angles_test.cpp.\n"
        "#pragma once\n"
        "\n"
        "namespace web {\n"
        "\n"
        "struct cossin {\n"
        "    double c, s;\n"
        "};\n"
        "\n"
        "inline constexpr cossin angles[360] = {");
    for (int deg = 0; deg < 360; ++deg) {
        const double r = radians(deg);
        std::printf("    {%a, %a},  // %d\n", std::cos(r), std::sin(r), deg);
    }
    std::puts(
        "};\n"
        "\n"
        "}  // namespace web");
}

// The -geometry string read by the program's own parser, so that the
// Windows build, which has no Xlib, takes the option as on X.
#include "app/geometry.h"

#include <cstdint>

namespace {

// An optional sign and the digits after it, from p on; moves p past them.
// False if there is neither: a sign alone is a number, 0. Sums wrap at 32
// bits, as int arithmetic that overflows does on the machines X runs on.
bool number(const char*& p, std::uint32_t& value)
{
    const char* start = p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    std::uint32_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        v = v * 10u + static_cast<std::uint32_t>(*p - '0');
    value = negative ? 0u - v : v;
    return p != start;
}

// An offset after its '+' or '-' at p: the number, negated after '-'.
bool offset(const char*& p, int& value, bool& from_end)
{
    from_end = *p++ == '-';
    std::uint32_t v;
    if (!number(p, v))
        return false;
    value = static_cast<int>(from_end ? 0u - v : v);
    return true;
}

}  // namespace

geometry parse_geometry(const char* text)
{
    const geometry none{};
    if (!text || !*text)
        return none;
    const char* p = text;
    if (*p == '=')
        ++p;
    geometry g = none;
    std::uint32_t v;
    if (*p != '+' && *p != '-' && *p != 'x') {
        if (!number(p, v))
            return none;
        g.has_width = true;
        g.width = v;
    }
    if (*p == 'x' || *p == 'X') {
        ++p;
        if (!number(p, v))
            return none;
        g.has_height = true;
        g.height = v;
    }
    if (*p == '+' || *p == '-') {
        if (!offset(p, g.x, g.from_right))
            return none;
        g.has_x = true;
        if (*p == '+' || *p == '-') {
            if (!offset(p, g.y, g.from_bottom))
                return none;
            g.has_y = true;
        }
    }
    return *p ? none : g;
}

// The -geometry string read by the program's own parser, so that the
// Windows build, which has no Xlib, takes the option as on X.
#include "app/geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Where a number's digits stop counting: every magnitude from here on is
// beyond any size or offset, and reads as this one.
constexpr std::int64_t beyond = std::int64_t{1} << 32;

// An optional sign and the digits after it, from p on; moves p past them.
// False if there is neither: a sign alone is a number, 0. The magnitude
// stops growing at beyond, so that no run of digits wraps.
bool number(const char*& p, bool& negative, std::int64_t& magnitude)
{
    const char* start = p;
    negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    std::int64_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        v = std::min(beyond, v * 10 + (*p - '0'));
    magnitude = v;
    return p != start;
}

// A width or height: below 2^32 as Xlib reads it (a negative one wraps to
// a large one, "x-5" is 2^32 - 5); from 2^32 on, of either sign, the
// largest.
bool side(const char*& p, unsigned& value)
{
    bool negative;
    std::int64_t v;
    if (!number(p, negative, v))
        return false;
    const std::uint32_t low = static_cast<std::uint32_t>(v);
    value = v >= beyond ? std::numeric_limits<unsigned>::max() : negative ? 0u - low : low;
    return true;
}

// An offset after its '+' or '-' at p: the number, negated after '-', as
// Xlib reads it within int's range and held at int's ends beyond them, so
// that a huge offset stays huge and on its side.
bool offset(const char*& p, int& value, bool& from_end)
{
    from_end = *p++ == '-';
    bool negative;
    std::int64_t v;
    if (!number(p, negative, v))
        return false;
    const std::int64_t n = (negative != from_end) ? -v : v;
    value = static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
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
    if (*p != '+' && *p != '-' && *p != 'x') {
        if (!side(p, g.width))
            return none;
        g.has_width = true;
    }
    if (*p == 'x' || *p == 'X') {
        ++p;
        if (!side(p, g.height))
            return none;
        g.has_height = true;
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

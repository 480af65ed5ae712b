// The program's own -geometry parser against Xlib's XParseGeometry, whose
// rules it follows: over a table of strings of every kind and over many
// random strings made of the characters that matter; and where it caps
// the numbers that Xlib wraps, against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "app/geometry.h"

// Last: Xlib's macros (None, Bool, Status) would rename GoogleTest's words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Xlib's reading of text, in the parser's terms. Outputs that Xlib leaves
// alone keep 0, as the parser gives for parts that are not there.
geometry xlib(const char* text)
{
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    const int m = XParseGeometry(text, &x, &y, &width, &height);
    return {(m & WidthValue) != 0, (m & HeightValue) != 0, (m & XValue) != 0, (m & YValue) != 0,
            width, height, x, y, (m & XNegative) != 0, (m & YNegative) != 0};
}

std::string show(const geometry& g)
{
    std::string s;
    if (g.has_width)
        s += "w" + std::to_string(g.width);
    if (g.has_height)
        s += " h" + std::to_string(g.height);
    if (g.has_x)
        s += std::string(" x") + (g.from_right ? "-" : "+") + "(" + std::to_string(g.x) + ")";
    if (g.has_y)
        s += std::string(" y") + (g.from_bottom ? "-" : "+") + "(" + std::to_string(g.y) + ")";
    return s.empty() ? "nothing" : s.substr(s[0] == ' ');
}

// Every field alike, the values also of parts that are not there.
bool same(const geometry& a, const geometry& b)
{
    return a.has_width == b.has_width && a.has_height == b.has_height && a.has_x == b.has_x &&
           a.has_y == b.has_y && a.width == b.width && a.height == b.height && a.x == b.x && a.y == b.y &&
           a.from_right == b.from_right && a.from_bottom == b.from_bottom;
}

// What a few strings give, worked out from Xlib's rules by hand, so that
// the comparison below is against a parser that reads them so too.
TEST(Geometry, ReadsThePartsByXlibsRules)
{
    struct row {
        const char* text;
        const char* parts;
    };
    const row rows[] = {
        {"800x600+10+20", "w800 h600 x+(10) y+(20)"},
        {"=800X600-10-20", "w800 h600 x-(-10) y-(-20)"},
        {"-0+0", "x-(0) y+(0)"},
        {"x600", "h600"},
        {"700", "w700"},
        {"+5", "x+(5)"},
        {"+-5--5", "x+(-5) y-(5)"},
        {"x-5", "h4294967291"},
        {"X600", "nothing"},
        {"800x", "nothing"},
        {"800x-", "w800 h0"},
        {"++", "x+(0)"},
        {"800x600+", "nothing"},
        {"800x600+1+2+3", "nothing"},
        {"800 x600", "nothing"},
        {"==800", "nothing"},
        {"", "nothing"},
    };
    for (const row& r : rows)
        EXPECT_EQ(show(parse_geometry(r.text)), r.parts) << '"' << r.text << '"';
    EXPECT_EQ(show(parse_geometry(nullptr)), "nothing");
}

// Numbers that Xlib's 32-bit sums wrap: a size of 2^32 or more reads as
// the largest (2^32 - 1), of either sign; an offset beyond int's range as
// int's end on its side, after the signs are applied.
TEST(Geometry, CapsWhatXlibWraps)
{
    struct row {
        const char* text;
        const char* parts;
    };
    const row rows[] = {
        // Xlib: 200x600, 1x1, +100+100.
        {"4294967496x600", "w4294967295 h600"},
        {"4294967296x1", "w4294967295 h1"},
        {"800x600+4294967396+100", "w800 h600 x+(2147483647) y+(100)"},
        {"4294967297x4294967297", "w4294967295 h4294967295"},
        {"99999999999999999999", "w4294967295"},
        {"x-4294967296", "h4294967295"},
        {"x-99999999999", "h4294967295"},
        // Just below 2^32: as Xlib reads it.
        {"4294967295x1", "w4294967295 h1"},
        {"x-4294967295", "h1"},
        // Offsets past int's ends, on their side: +2^31 is past the right
        // (Xlib: -2^31), +-(2^31 + 1) past the left, counted from the far
        // edge too.
        {"+2147483648", "x+(2147483647)"},
        {"+-2147483649", "x+(-2147483648)"},
        {"+4294967296+4294967297", "x+(2147483647) y+(2147483647)"},
        {"-4294967296-99999999999", "x-(-2147483648) y-(-2147483648)"},
        {"--2147483648", "x-(2147483647)"},
        {"--4294967296+-4294967296", "x-(2147483647) y+(-2147483648)"},
        // At int's ends: as Xlib reads them.
        {"+2147483647-2147483648", "x+(2147483647) y-(-2147483648)"},
        {"+-2147483648", "x+(-2147483648)"},
    };
    for (const row& r : rows)
        EXPECT_EQ(show(parse_geometry(r.text)), r.parts) << '"' << r.text << '"';
}

TEST(Geometry, ReadsATableOfStringsAsXlibDoes)
{
    const char* rows[] = {
        "800x600+10+20", "=800x600", "800X600", "800x600-0-0", "-0+0", "+0-0", "-100-100", "+5", "-5",
        "+5+", "+5-", "x", "X", "x600", "X600", "xX", "700", "700x", "x600+5+5", "=", "==", "=x5", "=+5",
        "+-5", "-+5", "--5", "++5", "+5+-5", "+5--5", "x+5", "x-5", "5x+5", "5x-5+1", "-5x5", "+5x5",
        "5x5x5", "5 x5", " 5x5", "5x5 ", "5x5+1+2+3", "5x5+1-2-", "0", "0x0", "00000800x00600",
        "2147483647x2147483647", "2147483648x4294967295", "+2147483647-2147483648", "+-2147483648",
        "1e3", "0x10", "abc", "800x600+1.5+2", "\t5", "5\n",
    };
    for (const char* text : rows)
        EXPECT_TRUE(same(parse_geometry(text), xlib(text)))
            << '"' << text << "\": " << show(parse_geometry(text)) << ", Xlib: " << show(xlib(text));
}

// Strings of up to 14 characters from the separators, the signs, digits and
// a stray letter, and some with long runs of digits: the same parts as
// Xlib's always, and the same values where no run has more than 9 digits
// (below 2^31, where nothing wraps).
TEST(Geometry, ReadsRandomStringsAsXlibDoes)
{
    std::mt19937 random(28);
    const std::string alphabet = "0123456789xX+-=a ";
    int differ = 0;
    for (int i = 0; i < 200000 && differ < 10; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 15);
        for (int k = 0; k < length; ++k) {
            // Now and then a long run of nines or of digits.
            if (random() % 16 == 0)
                text += std::string(1 + random() % 12, static_cast<char>('0' + random() % 10));
            else
                text += alphabet[random() % alphabet.size()];
        }
        const geometry mine = parse_geometry(text.c_str()), theirs = xlib(text.c_str());
        std::size_t run = 0, longest = 0;
        for (const char c : text)
            longest = std::max(longest, run = c >= '0' && c <= '9' ? run + 1 : 0);
        const bool parts = mine.has_width == theirs.has_width && mine.has_height == theirs.has_height &&
                           mine.has_x == theirs.has_x && mine.has_y == theirs.has_y &&
                           mine.from_right == theirs.from_right && mine.from_bottom == theirs.from_bottom;
        if (!parts || (longest <= 9 && !same(mine, theirs))) {
            ++differ;
            ADD_FAILURE() << '"' << text << "\": " << show(mine) << ", Xlib: " << show(theirs);
        }
    }
}

}  // namespace

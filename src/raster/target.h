// Where a frame's points go: to GL, or straight into a picture of RGBA
// words, each with what it is, which a target that keeps a record notes for
// its pixel.
//
// The desktop program's target keeps no record and hands the points to GL;
// the web page's writes them into its picture and keeps a record
// (app/record.h), so that it can tell what any pixel of the frame shows.
#pragma once

#include <GL/gl.h>

#include <cstdint>

// What a point of the frame is. A sample of the solid is its tag (top bit
// set, solid/tag.h); everything else is one of these codes.
namespace drawn {
inline constexpr std::uint32_t background = 0;
inline constexpr std::uint32_t text = 1;
inline constexpr std::uint32_t spoke = 2;  // hue spoke k is spoke + k, k = 0..5
inline constexpr std::uint32_t label = 8;  // the lightness label
inline constexpr std::uint32_t axis = 16;  // lightness-axis point w is axis + w
}  // namespace drawn

// The 8-bit value GL stores for a colour component: f clamped to [0, 1]
// (NaN counts as 0), times 255, rounded to the nearest, halves up; the
// fraction is taken off exactly, so nothing rounds before the test.
inline std::uint8_t gl_level(float f)
{
    const float c = f > 0 ? (f < 1 ? f : 1) : 0;
    const float x = c * 255.0f;
    const auto whole = static_cast<int>(x);
    return static_cast<std::uint8_t>(x - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

// An opaque colour as a word of the picture: bytes R, G, B, A in memory
// order on a little-endian machine.
inline std::uint32_t rgba_word(int r, int g, int b)
{
    return 0xff000000u | static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(r);
}

struct target {
    // The picture's pixels, x = 0..width - 1, y = 0..height - 1.
    int width, height;
    // What drew each pixel, rows top first; null: no record is kept.
    std::uint32_t* record = nullptr;
    // The picture the points are written into, rows top first; null: they
    // go to GL.
    std::uint32_t* picture = nullptr;
    // With a picture: what a clear fills it with, and the text's drawing,
    // a line from the raster position (x, y) in the colour ink, each glyph
    // pixel a block of scale pixels a side, as GL's bitmaps are drawn.
    std::uint32_t background = rgba_word(0, 0, 0);
    void (*text)(const target& t, int x, int y, int scale, const char* line) = nullptr;
    // The colour of the points that follow, in a picture.
    mutable std::uint32_t ink = rgba_word(255, 255, 255);

    // Sets the colour of the points that follow: GL's current colour, or
    // the picture's ink of the levels GL would store for it.
    void colour(float r, float g, float b) const
    {
        if (picture)
            ink = rgba_word(gl_level(r), gl_level(g), gl_level(b));
        else
            glColor4f(r, g, b, 0.0f);
    }

    // Hands pixel (x, y), which lies in the picture, to GL inside a block of
    // points, or writes it in the picture in the ink, and notes what drew
    // it.
    void point(int x, int y, std::uint32_t what) const
    {
        if (picture)
            picture[y * width + x] = ink;
        else
            glVertex2i(x, y);
        if (record)
            record[y * width + x] = what;
    }
};

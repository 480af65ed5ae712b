// Where a frame's points go: to GL, each with what it is, which a target
// that keeps a record notes for its pixel.
//
// The desktop program's target keeps no record and only hands the points to
// GL; the web page's keeps one (app/record.h), so that it can tell what any
// pixel of the frame shows without looking at the GL calls.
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

struct target {
    // The picture's pixels, x = 0..width - 1, y = 0..height - 1.
    int width, height;
    // What drew each pixel, rows top first; null: no record is kept.
    std::uint32_t* record = nullptr;

    // Hands pixel (x, y), which lies in the picture, to GL inside a block of
    // points, and notes that what drew it.
    void point(int x, int y, std::uint32_t what) const
    {
        glVertex2i(x, y);
        if (record)
            record[y * width + x] = what;
    }
};

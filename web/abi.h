// The records that cross between the module and the page's script, and the
// constants the page reads from the module, each laid out as the script
// reads it: 32-bit integers and 64-bit doubles, little-endian, at the
// offsets checked here. viewer.js reads them at these offsets.
#pragma once

#include <cstddef>
#include <cstdint>

namespace abi {

// The constants the page needs, one record (web_constants): the window's
// picture size, the start view, the angles' limits, the largest canvas
// side, the largest enlargement of the picture, GLUT's codes of the arrow
// keys and the character code of Escape, the most colours web_place_dots
// places at once and the most corners web_outline gives.
struct constants {
    std::int32_t width, height;                        // 0, 4
    std::int32_t start_tilt, start_azimuth;            // 8, 12
    std::int32_t max_tilt, max_azimuth;                // 16, 20
    std::int32_t max_side;                             // 24
    std::int32_t key_left, key_up, key_right, key_down;  // 28, 32, 36, 40
    std::int32_t key_escape;                           // 44
    std::int32_t max_dots, max_outline;                // 48, 52
    double max_fit;                                    // 56
};
static_assert(offsetof(constants, key_left) == 28 && offsetof(constants, max_dots) == 48 &&
                  offsetof(constants, max_fit) == 56 && sizeof(constants) == 64,
              "the constants as viewer.js reads them");

// The view (web_view): the five modes (1 or 0), the two angles in whole
// degrees, the slice's lightness in whole percent and the hue page's hue
// in whole degrees (each -1 where there is none), the overlay text (1 or 0),
// the lens (0 colours, 1 perceived lightness, 2 protanopia, 3 deuteranopia,
// 4 tritanopia: lens_kind's order).
struct view_record {
    std::int32_t surface, prism, tree, axes, gamma;  // 0, 4, 8, 12, 16
    std::int32_t tilt, azimuth;                      // 20, 24
    std::int32_t slice, hue_page;                    // 28, 32
    std::int32_t text;                               // 36
    std::int32_t lens;                               // 40
};
static_assert(offsetof(view_record, tilt) == 20 && offsetof(view_record, text) == 36 &&
                  offsetof(view_record, lens) == 40 && sizeof(view_record) == 44,
              "the view as viewer.js reads it");

// What a pixel of the last frame shows (web_pixel): what drew it (-1
// outside the picture, 0 background, 1 text, 2 hue spoke, 3 lightness
// label, 4 lightness axis, 5 the solid); the spoke's hue corner (0 red ..
// 5 magenta), the axis point's w or the solid's part (0 shell, 1 page,
// 2 cap, 3 the slice's section, 4 the hue page); the solid's patch, half
// (0 upper, 1 lower), s and t; the HSL colour of the solid's sample or the
// axis point (hue in degrees, saturation and lightness in [0, 1]); the
// pixel's red, green and blue, 0..255.
struct pixel_record {
    std::int32_t what, index, patch, half;  // 0, 4, 8, 12
    double s, t;                            // 16, 24
    double hue, sat, light;                 // 32, 40, 48
    std::int32_t r, g, b, unused;           // 56, 60, 64, 68
};
static_assert(offsetof(pixel_record, s) == 16 && offsetof(pixel_record, hue) == 32 &&
                  offsetof(pixel_record, r) == 56 && sizeof(pixel_record) == 72,
              "the pixel's record as viewer.js reads it");

// Where a colour lies in the last frame (web_place): its pixel and depth;
// 1 if the view draws its place, else 0; how it is seen: 0 in view,
// 1 hidden behind something drawn in front of it, 2 inside the solid.
struct place_record {
    std::int32_t x, y;           // 0, 4
    double depth;                // 8
    std::int32_t drawn, seen;    // 16, 20
};
static_assert(offsetof(place_record, depth) == 8 && offsetof(place_record, seen) == 20 &&
                  sizeof(place_record) == 24,
              "the place's record as viewer.js reads it");

// A colour for web_place_dots (hue in degrees, saturation and lightness in
// [0, 1]), and its answer: its pixel and 1 if it is not in view, else 0.
struct dot_in {
    double h, s, l;
};
struct dot_out {
    std::int32_t x, y, hidden;
};
// And its depth (web_dot_depths), greater nearer the viewer.
using dot_depth = double;
static_assert(sizeof(dot_in) == 24 && sizeof(dot_out) == 12 && sizeof(dot_depth) == 8,
              "the dots as viewer.js writes and reads them");

// A corner of the drawn solid's outline (web_outline): its pixel.
struct corner_out {
    std::int32_t x, y;
};
static_assert(sizeof(corner_out) == 8, "the corners as viewer.js reads them");

}  // namespace abi

// The picture: its size in pixels, where the model lands on it and how
// densely the solid is sampled for it.
//
// Every stage that draws is handed the picture; none assumes a size. The
// desktop program draws the fixed window_picture; the web page fits the
// same picture, scaled, into whatever size its canvas has.
#pragma once

struct picture {
    int width, height;  // pixels
    int ixc, iyc;       // the pixel onto which the model origin (black) projects
    double scale;       // pixels per model unit
    // The fill pass's rows of a patch (t = i * rowstep, i = 0..nrows), also
    // the grid pass's samples of a row and the lightness axis's points.
    int nrows;
    double rowstep;
    // Surface's samples of a fill row (s = j * surface_step, j = 1..).
    int surface_samples;
    double surface_step;
    // The overlay: the top left corner of its lines, and the side of the
    // block of pixels that each pixel of a glyph becomes.
    int text_x, text_y, text_scale;
};

// The desktop window's picture: 800x600, the origin at (500, 440), 300
// pixels per unit, 400 rows of 0.0025 and 200 samples of 0.005, the text
// unscaled from the corner.
inline constexpr picture window_picture{800, 600, 500, 440, 300, 400, 0.0025, 200, 0.005, 0, 0, 1};

// The largest factor by which fitted_picture scales the window's picture.
inline constexpr double max_fit = 5;

// The window's picture fitted into width x height pixels (both at least
// 1): scaled by f = min(width / 800, height / 600), at most max_fit, and
// centred, its corner at (ox, oy) = ((width - 800 f) / 2,
// (height - 600 f) / 2). The origin's pixel is (floor(ox + 500 f + 0.5),
// floor(oy + 440 f + 0.5)), or with centred (floor(ox + 400 f + 0.5), ...),
// the solid in the middle where no key list stands left of it; the scale
// is 300 f; the counts of 400 rows and
// 200 samples become ceil(400 f) and ceil(200 f) steps of 1.0 / n, so that
// no gap opens between samples; the text starts at (floor(ox + 0.5),
// floor(oy + 0.5)) in blocks of max(1, floor(f)). At 800x600, not
// centred, it is window_picture, to the last bit.
picture fitted_picture(int width, int height, bool centred = false);

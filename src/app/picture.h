// The picture: its size in pixels, where the model lands on it and how
// densely the solid is sampled for it.
//
// Every stage that draws is handed the picture; none assumes a size. The
// desktop program draws the fixed window_picture.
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
};

// The desktop window's picture: 800x600, the origin at (500, 440), 300
// pixels per unit, 400 rows of 0.0025 and 200 samples of 0.005.
inline constexpr picture window_picture{800, 600, 500, 440, 300, 400, 0.0025, 200, 0.005};

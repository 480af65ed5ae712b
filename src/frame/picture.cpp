// The picture fitted into any size.
#include "frame/picture.h"

#include <algorithm>
#include <cmath>

// Derives the picture from one factor f and one corner (ox, oy), so solid and overlay shift
// together.
picture fitted_picture(int width, int height, bool centred)
{
    const double f = std::min({width / 800.0, height / 600.0, max_fit});
    const double ox = (width - 800 * f) / 2, oy = (height - 600 * f) / 2;
    picture p{};
    p.width = width;
    p.height = height;
    // For 400x600, f is 0.5 and the corner (0, 150), so the origin lands on (250, 370).
    p.ixc = static_cast<int>(std::floor(ox + (centred ? 400 : 500) * f + 0.5));
    p.iyc = static_cast<int>(std::floor(oy + 440 * f + 0.5));
    p.scale = 300 * f;
    p.nrows = static_cast<int>(std::ceil(400 * f));
    p.rowstep = 1.0 / p.nrows;
    p.surface_samples = static_cast<int>(std::ceil(200 * f));
    p.surface_step = 1.0 / p.surface_samples;
    p.text_x = static_cast<int>(std::floor(ox + 0.5));
    p.text_y = static_cast<int>(std::floor(oy + 0.5));
    // Below f = 1 the floor is 0, which would leave glyph blocks without pixels.
    p.text_scale = std::max(1, static_cast<int>(std::floor(f)));
    return p;
}

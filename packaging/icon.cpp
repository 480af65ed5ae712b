// hslview-icon: draws the program's start-up picture through softgl and
// writes its solid, cut out and scaled, as square PNG icons.
//
//   hslview-icon DIR SIZE...    writes DIR/hslview-SIZE.png for each SIZE
//   hslview-icon --maskable DIR SIZE...
//                               writes DIR/hslview-maskable-SIZE.png: the
//                               solid smaller, within the circle that a
//                               launcher's mask keeps (four fifths of the
//                               side across), on the picture's background
//                               to the edges
//
// The icon is therefore the program's own drawing, made at build time.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/program.h"
#include "app/window.h"
#include "png.h"
#include "softgl/softgl.h"
#include "solid/tag.h"

namespace {

using softgl::height;
using softgl::width;

// What drew each pixel of the frame; the solid's samples make the icon, so
// the text overlay stays out of it.
std::uint32_t drawn_by[height * width];
bool covered(int x, int y)
{
    return is_sample(drawn_by[y * width + x]);
}

// The solid's box.
int left = width, right = -1, top = height, bottom = -1;

void cover(int x, int y)
{
    left = x < left ? x : left;
    right = x > right ? x : right;
    top = y < top ? y : top;
    bottom = y > bottom ? y : bottom;
}

// The program's own start-up, without its key list on stderr: the view it
// starts with, and the first frame.
void draw_first_frame()
{
    static char name[] = "hslview";
    static char* args[] = {name, nullptr};
    int argc = 1;
    std::fflush(stderr);
    const int err = dup(2), null = open("/dev/null", O_WRONLY);
    if (err >= 0 && null >= 0)
        dup2(null, 2);
    start(&argc, args);
    std::fflush(stderr);
    if (err >= 0 && null >= 0)
        dup2(err, 2);
    if (null >= 0)
        close(null);
    if (err >= 0)
        close(err);

    the_program.t.record = drawn_by;
    softgl::reset();
    display();
    the_program.t.record = nullptr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (covered(x, y))
                cover(x, y);
}

// The distance from (cx, cy) to the farthest corner of a pixel of the solid.
double reach(double cx, double cy)
{
    double r2 = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (covered(x, y)) {
                const double dx = x + (x + 0.5 < cx ? 0 : 1) - cx, dy = y + (y + 0.5 < cy ? 0 : 1) - cy;
                r2 = dx * dx + dy * dy > r2 ? dx * dx + dy * dy : r2;
            }
    return std::sqrt(r2);
}

// Length of the overlap of [a0, a1) and [b0, b1).
double overlap(double a0, double a1, double b0, double b1)
{
    const double lo = a0 > b0 ? a0 : b0;
    const double hi = a1 < b1 ? a1 : b1;
    return hi > lo ? hi - lo : 0;
}

// Scales the square [x0, x0 + side) x [y0, y0 + side) of the picture down
// to n x n RGBA pixels. Each icon pixel averages the picture pixels under
// it, weighted by how much of each it covers; its alpha is the part of it
// that the solid covers, and its colour the average over that part only,
// so that the edge does not darken towards the background. With a
// background colour, the part the solid leaves is that colour instead and
// every pixel is opaque.
std::vector<std::uint8_t> scale_down(double x0, double y0, double side, int n, const softgl::rgb8* background)
{
    std::vector<std::uint8_t> out(static_cast<std::size_t>(n) * n * 4);
    const double f = side / n;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double sx0 = x0 + i * f, sx1 = x0 + (i + 1) * f;
            const double sy0 = y0 + j * f, sy1 = y0 + (j + 1) * f;
            double w = 0, r = 0, g = 0, b = 0;
            for (int y = static_cast<int>(sy0); y < sy1; ++y)
                for (int x = static_cast<int>(sx0); x < sx1; ++x) {
                    if (x < 0 || x >= width || y < 0 || y >= height || !covered(x, y))
                        continue;
                    const double a = overlap(sx0, sx1, x, x + 1) * overlap(sy0, sy1, y, y + 1);
                    const softgl::rgb8 c = softgl::pixel(x, y);
                    w += a;
                    r += a * c.r;
                    g += a * c.g;
                    b += a * c.b;
                }
            std::uint8_t* o = &out[(static_cast<std::size_t>(j) * n + i) * 4];
            if (background) {
                const double rest = f * f - w;
                r += rest * background->r;
                g += rest * background->g;
                b += rest * background->b;
                w = f * f;
            }
            if (w > 0) {
                o[0] = static_cast<std::uint8_t>(r / w + 0.5);
                o[1] = static_cast<std::uint8_t>(g / w + 0.5);
                o[2] = static_cast<std::uint8_t>(b / w + 0.5);
            }
            o[3] = static_cast<std::uint8_t>(w / (f * f) * 255 + 0.5);
        }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool maskable = argc > 1 && std::string(argv[1]) == "--maskable";
    if (maskable) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: hslview-icon [--maskable] DIR SIZE...\n");
        return 2;
    }
    draw_first_frame();
    if (right < left) {
        std::fprintf(stderr, "hslview-icon: the frame drew no solid\n");
        return 1;
    }

    // A square around the solid's box, centred on it, with a margin of
    // 1/32 of the side on every edge; for a maskable icon, one whose
    // inscribed circle of four fifths of its side holds every pixel of the
    // solid.
    const int w = right - left + 1, h = bottom - top + 1;
    const double cx = left + w / 2.0, cy = top + h / 2.0;
    const double side = maskable ? 2 * reach(cx, cy) / 0.8 : (w > h ? w : h) * 32.0 / 30.0;
    const double x0 = cx - side / 2, y0 = cy - side / 2;
    // The picture's background: its top right corner, where nothing is
    // ever drawn.
    const softgl::rgb8 background = softgl::pixel(width - 1, 0);

    for (int k = 2; k < argc; ++k) {
        const int n = std::atoi(argv[k]);
        if (n < 1 || n > 1024) {
            std::fprintf(stderr, "hslview-icon: bad size %s\n", argv[k]);
            return 2;
        }
        const std::string path = std::string(argv[1]) + (maskable ? "/hslview-maskable-" : "/hslview-") + argv[k] +
                                 ".png";
        const std::vector<std::uint8_t> rgba = scale_down(x0, y0, side, n, maskable ? &background : nullptr);
        if (!write_png_rgba(path, rgba.data(), n, n)) {
            std::fprintf(stderr, "hslview-icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

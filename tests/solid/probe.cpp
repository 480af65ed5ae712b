// Helpers for the solid's tests.
#include "probe.h"

#include <GL/gl.h>

#include "plain.h"

void use_background()
{
    glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, 0.0f);
}

std::vector<standin::point> block_points(std::size_t k)
{
    // at() throws when k is past the last block; the points are copied, so the result doesn't
    // depend on the record afterwards.
    const standin::block& b = standin::blocks().at(k);
    const auto& pts = standin::points();
    return std::vector<standin::point>(pts.begin() + static_cast<std::ptrdiff_t>(b.first),
                                       pts.begin() + static_cast<std::ptrdiff_t>(b.first + b.count));
}

std::size_t solid_block()
{
    std::size_t begins = 0;
    bool text = false;
    for (const std::string& c : standin::calls()) {
        // rfind from position 0 is a prefix test, since the recorded call goes on with its
        // arguments.
        if (c.rfind("glRasterPos2i", 0) == 0)
            text = true;
        else if (c == "glBegin(GL_POINTS)") {
            // Blocks begun before the text have been counted, so with two of them the solid's
            // index is 2.
            if (text)
                return begins;
            ++begins;
        }
    }
    // The failure is non-fatal: the caller carries on with block 0.
    ADD_FAILURE() << "no block of points after the overlay's text";
    return 0;
}

bool has_point(const std::vector<standin::point>& pts, int x, int y, standin::rgb8 c)
{
    for (const standin::point& p : pts)
        if (p.x == x && p.y == y && p.colour == c)
            return true;
    return false;
}

std::string str(standin::rgb8 c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

void draw_plain_frame()
{
    // solid_block scans the calls from the start, so an earlier frame's must be gone.
    standin::reset();
    display_plain(plot_sample);
    standin::expect_closed("the end of the plain frame");
}

void each_sample::SetUp()
{
    use_background();
    standin::keep_points(true);
}

void frame_picture::SetUp()
{
    use_background();
}

// The window callbacks and the frame: init, resize and the order of a
// frame's stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/view.h"
#include "app/window.h"
#include "harness.h"
#include "app/program.h"
#include "app/redraw.h"
#include "raster/zbuf.h"
#include "app/display.h"

namespace {

std::string join(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& e : v)
        s += e + "\n";
    return s;
}

TEST(Window, InitSetsTheGreyClearColourAndAFirstMapping)
{
    standin::reset();
    init();
    // No glLoadIdentity: the matrix is still the identity.
    const std::vector<std::string> want = {"glClearColor(0.3125,0.3125,0.3125,1)",
                                           "glOrtho(0,800,600,0,-1,1)"};
    EXPECT_EQ(standin::calls(), want);

    // 0.3125 * 255 = 79.6875: the background is grey 80 where nothing is
    // drawn, at the far corner as elsewhere.
    default_view();
    draw_frame();
    for (const auto& p : {std::make_pair(799, 599), std::make_pair(799, 0), std::make_pair(300, 599)})
        EXPECT_EQ(standin::pixel(p.first, p.second), (standin::rgb8{80, 80, 80}))
            << "(" << p.first << ", " << p.second << ")";
}

TEST(Window, ResizeMakesWindowUnitsPixelCentres)
{
    const int sizes[][2] = {{800, 600}, {1024, 768}, {640, 480}, {1, 1}, {1920, 1080}, {300, 900}};
    for (const auto& s : sizes) {
        standin::reset();
        resize(s[0], s[1]);
        char vp[64], ortho[96];
        std::snprintf(vp, sizeof vp, "glViewport(0,0,%d,%d)", s[0], s[1]);
        std::snprintf(ortho, sizeof ortho, "glOrtho(-0.5,%g,%g,-0.5,-1,1)", s[0] - 0.5, s[1] - 0.5);
        const std::vector<std::string> want = {vp, "glLoadIdentity()", ortho};
        EXPECT_EQ(standin::calls(), want) << s[0] << "x" << s[1];
    }
}

// A frame's calls made readable: runs of a repeated call are counted, every
// block of points is one entry "block" (the stand-in does not list the
// colours and vertices inside blocks).
std::vector<std::string> stages()
{
    std::vector<std::string> s;
    const std::vector<std::string>& c = standin::calls();
    for (std::size_t i = 0; i < c.size(); ++i) {
        std::string e = c[i];
        if (e == "glPointSize(1)" && i + 2 < c.size() && c[i + 1] == "glBegin(GL_POINTS)" &&
            c[i + 2] == "glEnd()") {
            e = "block";
            i += 2;
        } else if (e.rfind("glRasterPos2i", 0) == 0) {
            e = "text";
        }
        s.push_back(e);
    }
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j < s.size() && s[j] == s[i])
            ++j;
        runs.push_back(j - i == 1 ? s[i] : s[i] + " x" + std::to_string(j - i));
        i = j;
    }
    return runs;
}

TEST(Frame, StagesInOrder)
{
    const std::string clear = "glClear(COLOR|DEPTH)";
    const std::string axes = "glColor4f(0.00499999989,0.00499999989,0.00499999989,0)";
    const std::string text = "glColor4f(0.800000012,0.800000012,0.800000012,0)";
    const std::string end = "glFlush()", off = "glutIdleFunc(NULL)";
    struct form {
        const char* form;
        int tilt;
        std::vector<std::string> want;
    };
    // Behind the solid: the six spokes and the two strokes of the label,
    // eight lines of their own; in front at tilt 75 the label (two lines),
    // at tilt 120 the spokes (six). In Wireframe the lightness axis is one
    // block before the text.
    const form forms[] = {
        {"", 75, {clear, text, "text x7", "block", end, off}},
        {"p", 75, {clear, text, "text x7", "block", end, off}},
        {"t", 75, {clear, text, "text x7", "block", end, off}},
        {"pg", 75, {clear, text, "text x7", "block", end, off}},
        {"w", 75, {clear, "block", text, "text x7", "block", end, off}},
        {"wpt", 75, {clear, "block", text, "text x7", "block", end, off}},
        {"a", 75, {clear, axes, "block x8", text, "text x7", "block", axes, "block x2", end, off}},
        {"a", 120, {clear, axes, "block x8", text, "text x7", "block", axes, "block x6", end, off}},
        {"wpta", 75, {clear, axes, "block x9", text, "text x7", "block", axes, "block x2", end, off}},
    };
    for (const form& f : forms) {
        set_view(f.form, f.tilt, 30);
        // Cells nearer than any sample: only a reset at the start of the
        // frame lets the solid be drawn. Stored from outside the buffer's
        // unit, so reported as used.
        depth_buffer& z = the_program.z;
        for (int x = 0; x < z.width(); ++x)
            for (int y = 0; y < z.height(); ++y)
                z.store(x, y, 5.0);
        standin::keep_points(false);
        standin::reset();
        const frame fr = frame_of(the_program.v, the_program.p);
        draw_frame(fr, z, the_program.t);
        const density& d = fr.d;
        frame_drawn();
        standin::expect_closed("the end of the frame");
        standin::keep_points(true);
        const std::string name = std::string("form \"") + f.form + "\" tilt " + std::to_string(f.tilt);
        EXPECT_EQ(join(stages()), join(f.want)) << name;

        // The solid's block is the one right after the text; it holds the
        // solid's points.
        const std::size_t before = std::count(standin::calls().begin(),
                                              std::find(standin::calls().begin(), standin::calls().end(),
                                                        text),
                                              "glBegin(GL_POINTS)");
        ASSERT_LT(before, standin::blocks().size()) << name;
        EXPECT_GT(standin::blocks()[before].count, 1000u) << name;
        EXPECT_EQ(z.depth(0, 0), -1000.0f) << name << ": cell (0, 0), which nothing reaches";

        const bool dense = f.form[0] != 'w';
        EXPECT_EQ(d.nsamp, dense ? 200 : 10) << name;
        EXPECT_EQ(d.dsamp, dense ? 0.005 : 0.1) << name;
        EXPECT_EQ(standin::registered().idle, nullptr) << name;
    }
}

}  // namespace

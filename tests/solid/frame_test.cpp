// The frame's stages, their order and the conditions under which each runs,
// read from the calls the frame made.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "probe.h"

namespace {

// The frame's calls as letters: C the clear, B a block of points (begin to
// end), T the overlay's text lines (one letter for the
// seven), F the flush, I the idle callback unregistered.
std::string stages()
{
    std::string s;
    for (const std::string& c : standin::calls()) {
        char l = 0;
        if (c == "glClear(COLOR|DEPTH)")
            l = 'C';
        else if (c == "glBegin(GL_POINTS)")
            l = 'B';
        else if (c.rfind("glRasterPos2i", 0) == 0)
            l = 'T';
        else if (c == "glFlush()")
            l = 'F';
        else if (c == "glutIdleFunc(NULL)")
            l = 'I';
        if (l && !(l == 'T' && !s.empty() && s.back() == 'T'))
            s += l;
    }
    return s;
}

TEST_F(picture, StagesInOrderAndOnlyWhenAsked)
{
    struct frame {
        const char* form;
        int tilt;
        const char* stages;
    };
    // Spokes and label behind: 8 lines, each its own block. The lightness
    // axis: one block, before the text. The solid:
    // one block after the text. Again in front: the label's 2 lines from
    // above, the 6 spokes from below.
    const frame frames[] = {
        {"", 75, "CTBFI"},
        {"p", 75, "CTBFI"},
        {"t", 75, "CTBFI"},
        {"pt", 120, "CTBFI"},
        {"w", 75, "CBTBFI"},
        {"wpt", 150, "CBTBFI"},
        {"a", 75, "CBBBBBBBBTBBBFI"},
        {"pa", 120, "CBBBBBBBBTBBBBBBBFI"},
        {"wa", 30, "CBBBBBBBBBTBBBFI"},
        {"wpta", 180, "CBBBBBBBBBTBBBBBBBFI"},
    };
    for (const frame& f : frames) {
        set_view(f.form, f.tilt, 0);
        draw_frame();
        EXPECT_EQ(stages(), f.stages) << f.form << " at tilt " << f.tilt;
        const bool wire = std::string(f.form).find('w') != std::string::npos;
        if (wire) {
            EXPECT_EQ(block_points(solid_block() - 1).size(), 401u) << f.form << ": the lightness axis";
        }
    }
}

}  // namespace

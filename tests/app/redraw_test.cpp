// The redraw-on-demand cycle: idle asks for one redisplay, and how many
// frames keys, repaints and start-up lead to.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/keys.h"
#include "app/redraw.h"
#include "harness.h"
#include "standin.h"

namespace {

// One redisplay, and idle is not called again: a window that cannot be
// seen keeps the redisplay pending without the program spinning.
TEST(Redraw, IdleAsksForOneRedisplayAndUnregistersItself)
{
    standin::reset();
    glutIdleFunc(idle);
    standin::reset();
    idle();
    const std::vector<std::string> want = {"glutPostRedisplay()", "glutIdleFunc(NULL)"};
    EXPECT_EQ(standin::calls(), want);
    EXPECT_EQ(standin::redisplays(), 1);
    EXPECT_EQ(standin::registered().idle, nullptr);
}

// Asking for a frame registers idle, as often as asked; the end of a frame
// unregisters it.
TEST(Redraw, AskingRegistersIdleAndTheDrawnFrameEndsTheRequest)
{
    standin::reset();
    ask_frame();
    ask_frame();
    EXPECT_EQ(standin::calls(), (std::vector<std::string>{"glutIdleFunc(idle)", "glutIdleFunc(idle)"}));
    EXPECT_EQ(standin::registered().idle, &idle);
    EXPECT_EQ(standin::redisplays(), 0) << "a redisplay only once idle runs";
    standin::reset();
    frame_drawn();
    EXPECT_EQ(standin::calls(), std::vector<std::string>{"glutIdleFunc(NULL)"});
    EXPECT_EQ(standin::registered().idle, nullptr);
}

// The text lines of the last frame that settle drew.
std::vector<standin::text> last_texts;

// Stands in for the GLUT main loop: calls idle while it is registered and
// draws one frame for any number of redisplays asked for in between.
// Returns the number of frames drawn until the program is quiet.
int settle()
{
    int frames = 0;
    for (int round = 0; round < 10; ++round) {
        standin::reset();
        if (standin::registered().idle)
            standin::registered().idle();
        if (standin::redisplays() == 0)
            return frames;
        standin::keep_points(false);
        standin::registered().display();
        standin::keep_points(true);
        standin::expect_closed("the end of a frame");
        last_texts = standin::texts();
        ++frames;
    }
    ADD_FAILURE() << "the program never became quiet";
    return frames;
}

std::string readout(int line)
{
    const std::vector<standin::text>& t = last_texts;
    return t.size() == 7 ? t[5 + line].bytes : std::string("no overlay");
}

TEST(Redraw, FramesOnlyWhenSomethingChanged)
{
    start_program();
    default_view();  // the flags as a fresh process has them

    EXPECT_EQ(settle(), 1) << "the first frame";
    EXPECT_EQ(standin::registered().idle, nullptr);
    EXPECT_EQ(settle(), 0) << "quiet after the first frame";

    // Keys that change nothing: an unbound key, S in Surface mode, 0 with
    // the gamma curve off, an unbound special key.
    keyboard('x', 0, 0);
    keyboard('S', 0, 0);
    keyboard('0', 0, 0);
    specialkey(GLUT_KEY_F1, 0, 0);
    EXPECT_EQ(settle(), 0) << "keys that change nothing";

    // Three changes before the loop comes round: one frame showing all.
    specialkey(GLUT_KEY_LEFT, 0, 0);
    keyboard('A', 0, 0);
    specialkey(GLUT_KEY_UP, 0, 0);
    EXPECT_EQ(settle(), 1) << "three changing keys in a row";
    EXPECT_EQ(readout(0), std::string("th= 76\xB0"));
    EXPECT_EQ(readout(1), std::string("ph=  1\xB0"));
    EXPECT_EQ(settle(), 0);

    // A repaint asked for by the window system is a frame like any other
    // and leaves the program quiet.
    standin::reset();
    standin::registered().display();
    EXPECT_EQ(standin::calls().back(), "glutIdleFunc(NULL)");
    EXPECT_EQ(settle(), 0);
}

}  // namespace

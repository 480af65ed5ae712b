// Keys: every character code and every special-key code from several
// states, the state after the key and whether a frame was asked for; a full
// turn of the azimuth; the quitting keys in a child process.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/view.h"
#include "app/window.h"
#include "harness.h"

namespace {

static_assert(GLUT_KEY_LEFT == 100 && GLUT_KEY_UP == 101 && GLUT_KEY_RIGHT == 102 &&
                  GLUT_KEY_DOWN == 103,
              "arrow key codes");

double cosdeg(int deg) { return std::cos(deg * 3.14159265 / 180); }
double sindeg(int deg) { return std::sin(deg * 3.14159265 / 180); }

// Everything a key may change. The cache holds values no angle has, so a
// cache recomputed when its angle did not change shows.
struct state {
    int surface, prism, tree, axis, gammacorr;
    int ith, iph;
    double cp, sp, ct, st;
};

constexpr double stale = 7.5;

void put(const state& s)
{
    surface = s.surface;
    prism = s.prism;
    tree = s.tree;
    axis = s.axis;
    gammacorr = s.gammacorr;
    ith = s.ith;
    iph = s.iph;
    cp = s.cp;
    sp = s.sp;
    ct = s.ct;
    st = s.st;
}

std::string show(const state& s)
{
    char b[200];
    std::snprintf(b, sizeof b,
                  "surface=%d prism=%d tree=%d axis=%d gammacorr=%d ith=%d iph=%d cp=%.17g sp=%.17g "
                  "ct=%.17g st=%.17g",
                  s.surface, s.prism, s.tree, s.axis, s.gammacorr, s.ith, s.iph, s.cp, s.sp, s.ct, s.st);
    return b;
}

state now()
{
    return {surface, prism, tree, axis, gammacorr, ith, iph, cp, sp, ct, st};
}

// Presses a key with idle unregistered; tells whether the key asked for a
// frame, failing if it made any other library call.
template <class F>
bool asks_for_frame(F press, const std::string& name)
{
    glutIdleFunc(nullptr);
    const std::size_t before = standin::calls().size();
    press();
    const std::vector<std::string> made(standin::calls().begin() + before, standin::calls().end());
    if (made.empty())
        return false;
    EXPECT_EQ(made, std::vector<std::string>{"glutIdleFunc(idle)"}) << name;
    EXPECT_EQ(standin::registered().idle, &idle) << name;
    return true;
}

// A key that ended the process in the middle of a test would otherwise
// look like a passing run: while a key is pressed in this process, exiting
// is a failure.
const char* pressing;
void exit_while_pressing()
{
    if (pressing) {
        std::fprintf(stderr, "%s ended the process\n", pressing);
        std::_Exit(1);
    }
}
struct exit_guard {
    explicit exit_guard(const std::string& name)
    {
        static const bool registered = std::atexit(exit_while_pressing) == 0;
        (void)registered;
        pressing = name.c_str();
    }
    ~exit_guard() { pressing = nullptr; }
};

TEST(Keys, EveryCharacterCode)
{
    enum op { set0, set1, flip };
    struct binding {
        int code;
        int state::*flag;
        op what;
    };
    // The bound keys; upper and lower case alike. ESC, q and Q quit and
    // are tested in a child process.
    const binding bound[] = {
        {119, &state::surface, set0}, {87, &state::surface, set0},  // w W: Wireframe
        {115, &state::surface, set1}, {83, &state::surface, set1},  // s S: Surface
        {112, &state::prism, flip},   {80, &state::prism, flip},    // p P
        {116, &state::tree, flip},    {84, &state::tree, flip},     // t T
        {97, &state::axis, flip},     {65, &state::axis, flip},     // a A
        {49, &state::gammacorr, set1},                              // 1: gamma curve on
        {48, &state::gammacorr, set0},                              // 0: gamma curve off
    };
    const state starts[] = {
        {0, 0, 0, 0, 0, 75, 0, stale, stale, stale, stale},
        {1, 1, 1, 1, 1, 75, 0, stale, stale, stale, stale},
        {1, 0, 1, 0, 1, 0, 359, stale, stale, stale, stale},
        {0, 1, 0, 1, 0, 180, 1, stale, stale, stale, stale},
    };
    for (const state& from : starts)
        for (int code = 0; code < 256; ++code) {
            if (code == 27 || code == 113 || code == 81)
                continue;
            // A toggle always asks for a frame, a setting key only when
            // the flag was not set already.
            state want = from;
            bool frame = false;
            for (const binding& b : bound)
                if (b.code == code) {
                    int& f = want.*b.flag;
                    const int was = f;
                    f = b.what == set0 ? 0 : b.what == set1 ? 1 : 1 - f;
                    frame = b.what == flip || f != was;
                }
            const std::string name = "key " + std::to_string(code) + " from " + show(from);

            put(from);
            const exit_guard guard(name);
            // The mouse position must not matter.
            const bool asked = asks_for_frame(
                [&] { keyboard(static_cast<unsigned char>(code), code * 3 - 400, 77 - code); }, name);
            EXPECT_EQ(asked, frame) << name;
            EXPECT_EQ(show(now()), show(want)) << name;
        }
}

TEST(Keys, EverySpecialKeyCode)
{
    struct angles {
        int ith, iph;
    };
    const angles starts[] = {{0, 0}, {1, 1}, {75, 0}, {90, 180}, {179, 358}, {180, 359}, {100, 200}};
    std::vector<int> codes = {-1, 256, 1000, 0x10000};
    for (int c = 0; c < 256; ++c)
        codes.push_back(c);
    for (const angles& a : starts)
        for (const int code : codes) {
            const state from = {1, 0, 1, 0, 1, a.ith, a.iph, stale, stale, stale, stale};
            state want = from;
            bool frame = false;
            if (code == 100) {  // left: azimuth up, 359 wraps to 0
                want.iph = a.iph > 358 ? a.iph - 359 : a.iph + 1;
                want.cp = cosdeg(want.iph);
                want.sp = sindeg(want.iph);
                frame = true;
            } else if (code == 102) {  // right: azimuth down, 0 wraps to 359
                want.iph = a.iph < 1 ? a.iph + 359 : a.iph - 1;
                want.cp = cosdeg(want.iph);
                want.sp = sindeg(want.iph);
                frame = true;
            } else if (code == 101 && a.ith < 180) {  // up: tilt up to 180
                want.ith = a.ith + 1;
                want.ct = cosdeg(want.ith);
                want.st = sindeg(want.ith);
                frame = true;
            } else if (code == 103 && a.ith > 0) {  // down: tilt down to 0
                want.ith = a.ith - 1;
                want.ct = cosdeg(want.ith);
                want.st = sindeg(want.ith);
                frame = true;
            }
            const std::string name = "special key " + std::to_string(code) + " at tilt " +
                                     std::to_string(a.ith) + " azimuth " + std::to_string(a.iph);
            put(from);
            const exit_guard guard(name);
            const bool asked = asks_for_frame([&] { specialkey(code, 5, -5); }, name);
            EXPECT_EQ(asked, frame) << name;
            EXPECT_EQ(show(now()), show(want)) << name;
        }
}

TEST(Keys, FullTurnOfLeftArrowsComesBackExactly)
{
    for (const int start : {0, 17, 359}) {
        set_view("", 75, start);
        const double cp0 = cp, sp0 = sp, ct0 = ct, st0 = st;
        int frames = 0;
        for (int k = 1; k <= 360; ++k) {
            frames += asks_for_frame([] { specialkey(GLUT_KEY_LEFT, 0, 0); }, "left") ? 1 : 0;
            ASSERT_EQ(iph, (start + k) % 360) << "start " << start << " press " << k;
        }
        EXPECT_EQ(frames, 360) << "start " << start;
        EXPECT_EQ(cp, cp0) << "start " << start;
        EXPECT_EQ(sp, sp0) << "start " << start;
        EXPECT_EQ(ct, ct0) << "start " << start;
        EXPECT_EQ(st, st0) << "start " << start;
    }
}

// In the child: report at exit how many library calls were made since the
// key, so that quitting without drawing shows.
void report_calls()
{
    std::fprintf(stderr, "calls since the key: %zu\n", standin::calls().size());
}

TEST(Keys, QuittingKeysEndTheProcessAtOnceWithStatusZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int code : {27, 113, 81}) {
        EXPECT_EXIT(
            {
                default_view();
                glutIdleFunc(nullptr);
                standin::reset();
                std::atexit(report_calls);
                keyboard(static_cast<unsigned char>(code), 0, 0);
            },
            testing::ExitedWithCode(0), "^calls since the key: 0\n$")
            << "key " << code;
    }
}

}  // namespace

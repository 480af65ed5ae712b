// Keys: every character code and every special-key code from several
// states, the state after the key and whether a frame was asked for; a full
// turn of the azimuth; the quitting keys in a child process.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/redraw.h"
#include "frame/view.h"
#include "app/window.h"
#include "harness.h"

namespace {

// Everything a key may change. The cache holds values no angle has, so a
// cache recomputed when its angle did not change shows.
struct state {
    int surface, prism, tree, axes, gamma;
    int tilt, azimuth;
    double cp, sp, ct, st;
};

constexpr double stale = 7.5;

void put(const state& s)
{
    view& v = program_view();
    v.surface = s.surface != 0;
    v.prism = s.prism != 0;
    v.tree = s.tree != 0;
    v.axes = s.axes != 0;
    v.gamma = s.gamma != 0;
    v.tilt = s.tilt;
    v.azimuth = s.azimuth;
    v.cos_azimuth = s.cp;
    v.sin_azimuth = s.sp;
    v.cos_tilt = s.ct;
    v.sin_tilt = s.st;
}

std::string show(const state& s)
{
    char b[200];
    std::snprintf(b, sizeof b,
                  "surface=%d prism=%d tree=%d axes=%d gamma=%d tilt=%d azimuth=%d cp=%.17g sp=%.17g "
                  "ct=%.17g st=%.17g",
                  s.surface, s.prism, s.tree, s.axes, s.gamma, s.tilt, s.azimuth, s.cp, s.sp, s.ct, s.st);
    return b;
}

state now()
{
    const view& v = program_view();
    return {v.surface, v.prism, v.tree, v.axes, v.gamma, v.tilt, v.azimuth,
            v.cos_azimuth, v.sin_azimuth, v.cos_tilt, v.sin_tilt};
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
        {97, &state::axes, flip},     {65, &state::axes, flip},     // a A
        {49, &state::gamma, set1},                              // 1: gamma curve on
        {48, &state::gamma, set0},                              // 0: gamma curve off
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
    // The arrows, one row each: from a tilt and an azimuth, the key, and
    // the angles after it. A key that changes no angle asks for no frame.
    struct arrow {
        int tilt, azimuth;
        int code;
        int want_tilt, want_azimuth;
    };
    constexpr int left = GLUT_KEY_LEFT, right = GLUT_KEY_RIGHT, up = GLUT_KEY_UP, down = GLUT_KEY_DOWN;
    const arrow arrows[] = {
        // Left: the azimuth one up, 359 wraps to 0.
        {75, 0, left, 75, 1},
        {1, 1, left, 1, 2},
        {100, 200, left, 100, 201},
        {179, 358, left, 179, 359},
        {180, 359, left, 180, 0},
        {0, 359, left, 0, 0},
        {0, 0, left, 0, 1},
        {90, 180, left, 90, 181},
        // Right: the azimuth one down, 0 wraps to 359.
        {75, 0, right, 75, 359},
        {0, 0, right, 0, 359},
        {1, 1, right, 1, 0},
        {100, 200, right, 100, 199},
        {180, 359, right, 180, 358},
        {90, 180, right, 90, 179},
        {179, 358, right, 179, 357},
        // Up: the tilt one up, and unchanged at 180.
        {0, 0, up, 1, 0},
        {75, 0, up, 76, 0},
        {90, 180, up, 91, 180},
        {1, 1, up, 2, 1},
        {100, 200, up, 101, 200},
        {179, 358, up, 180, 358},
        {180, 359, up, 180, 359},
        {180, 0, up, 180, 0},
        // Down: the tilt one down, and unchanged at 0.
        {180, 359, down, 179, 359},
        {75, 0, down, 74, 0},
        {90, 180, down, 89, 180},
        {100, 200, down, 99, 200},
        {179, 358, down, 178, 358},
        {1, 1, down, 0, 1},
        {0, 0, down, 0, 0},
        {0, 359, down, 0, 359},
    };
    const auto check = [](int tilt, int azimuth, int code, int want_tilt, int want_azimuth) {
        const state from = {1, 0, 1, 0, 1, tilt, azimuth, stale, stale, stale, stale};
        state want = from;
        want.tilt = want_tilt;
        want.azimuth = want_azimuth;
        // Only the cache of an angle that changed is recomputed.
        if (want_azimuth != azimuth) {
            want.cp = cosdeg(want_azimuth);
            want.sp = sindeg(want_azimuth);
        }
        if (want_tilt != tilt) {
            want.ct = cosdeg(want_tilt);
            want.st = sindeg(want_tilt);
        }
        const std::string name = "special key " + std::to_string(code) + " at tilt " + std::to_string(tilt) +
                                 " azimuth " + std::to_string(azimuth);
        put(from);
        const exit_guard guard(name);
        const bool asked = asks_for_frame([&] { specialkey(code, 5, -5); }, name);
        EXPECT_EQ(asked, want_tilt != tilt || want_azimuth != azimuth) << name;
        EXPECT_EQ(show(now()), show(want)) << name;
    };
    for (const arrow& a : arrows)
        check(a.tilt, a.azimuth, a.code, a.want_tilt, a.want_azimuth);

    // Every other code changes nothing, from any angles.
    std::vector<int> codes = {-1, 256, 1000, 0x10000};
    for (int c = 0; c < 256; ++c)
        if (c != left && c != right && c != up && c != down)
            codes.push_back(c);
    for (const arrow& a : arrows)
        for (const int code : codes)
            check(a.tilt, a.azimuth, code, a.tilt, a.azimuth);
}

TEST(Keys, FullTurnOfLeftArrowsComesBackExactly)
{
    for (const int start : {0, 17, 359}) {
        set_view("", 75, start);
        const view& v = program_view();
        const view v0 = v;
        int frames = 0;
        for (int k = 1; k <= 360; ++k) {
            frames += asks_for_frame([] { specialkey(GLUT_KEY_LEFT, 0, 0); }, "left") ? 1 : 0;
            ASSERT_EQ(v.azimuth, (start + k) % 360) << "start " << start << " press " << k;
        }
        EXPECT_EQ(frames, 360) << "start " << start;
        EXPECT_EQ(v.cos_azimuth, v0.cos_azimuth) << "start " << start;
        EXPECT_EQ(v.sin_azimuth, v0.sin_azimuth) << "start " << start;
        EXPECT_EQ(v.cos_tilt, v0.cos_tilt) << "start " << start;
        EXPECT_EQ(v.sin_tilt, v0.sin_tilt) << "start " << start;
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

// Start-up through the stand-in: the order of the GLUT and GL calls, the
// arguments handed on, the callbacks, the key list and the default view.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/view.h"
#include "app/window.h"
#include "solid/frame.h"
#include "harness.h"
#include "standin.h"

namespace {

// Every call of the start-up, in order, for a command line of three words
// after which nothing about the window has to be requested again.
const std::vector<std::string> startup_calls = {
    "glutInitWindowPosition(100,100)",
    "glutInitWindowSize(800,600)",
    "glutInit(3,hslview)",
    "glutInitDisplayMode(0)",  // GLUT_RGB | GLUT_SINGLE
    "glutCreateWindow(\"HSL color model\")",
    "glClearColor(0.3125,0.3125,0.3125,1)",
    "glOrtho(0,800,600,0,-1,1)",
    "glutDisplayFunc",
    "glutReshapeFunc",
    "glutKeyboardFunc",
    "glutSpecialFunc",
    "glutIdleFunc(idle)",
    "glutMainLoop()",
};

TEST(StartUp, CallsArgumentsAndCallbacks)
{
    // Angles that start-up must replace.
    r0 = 0;
    set_tilt(3);
    set_azimuth(200);

    char a0[] = "hslview", a1[] = "-geometry", a2[] = "640x480+5+5";
    char* argv[] = {a0, a1, a2, nullptr};
    int argc = 3;
    const std::string err = start_program(&argc, argv);

    EXPECT_EQ(standin::calls(), startup_calls);
    EXPECT_EQ(err, keylist);

    // The command line goes to GLUT as it came.
    EXPECT_EQ(standin::glut_init_args().argc, &argc);
    EXPECT_EQ(standin::glut_init_args().argv, argv);
    EXPECT_EQ(argc, 3);
    EXPECT_EQ(argv[1], a1);
    EXPECT_EQ(argv[2], a2);

    const standin::callbacks& cb = standin::registered();
    EXPECT_EQ(cb.display, &display);
    EXPECT_EQ(cb.reshape, &resize);
    EXPECT_EQ(cb.keyboard, &keyboard);
    EXPECT_EQ(cb.special, &specialkey);
    EXPECT_EQ(cb.idle, &idle) << "the first frame must be pending";

    EXPECT_EQ(r0, 0.5);
    EXPECT_EQ(ith, 75);
    EXPECT_EQ(iph, 0);
    EXPECT_EQ(cp, 1.0);
    EXPECT_EQ(sp, 0.0);
    EXPECT_EQ(ct, cosdeg(75));
    EXPECT_EQ(st, sindeg(75));
}

// A reader of geometry strings that stands in for Xlib's: it notes the
// string it was given and answers with the parts a test chose.
std::vector<std::string> read_texts;
geometry parts;

geometry read_parts(const char* text)
{
    read_texts.emplace_back(text);
    return parts;
}

// Runs the start-up with the reader on "hslview" and args; returns the
// calls from glutInit up to glutInitDisplayMode, without those two.
std::vector<std::string> window_requests(std::vector<std::string> args)
{
    args.insert(args.begin(), "hslview");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    read_texts.clear();
    start_program(&argc, argv.data(), read_parts);
    const std::vector<std::string>& c = standin::calls();
    const auto init = std::find_if(c.begin(), c.end(), [](const std::string& e) { return e.rfind("glutInit(", 0) == 0; });
    const auto mode = std::find_if(c.begin(), c.end(), [](const std::string& e) { return e.rfind("glutInitDisplayMode", 0) == 0; });
    EXPECT_TRUE(init < mode) << "glutInit before glutInitDisplayMode";
    return init < mode ? std::vector<std::string>(init + 1, mode) : std::vector<std::string>{};
}

TEST(StartUp, WithAGeometryTheWindowIsRequestedAgainAfterGlutInit)
{
    parts = {false, false, true, true, 0, 0, 5, 5, false, false};
    char a0[] = "hslview", a1[] = "-geometry", a2[] = "+5+5";
    char* argv[] = {a0, a1, a2, nullptr};
    int argc = 3;
    read_texts.clear();
    standin::set_screen(1024, 768);
    EXPECT_EQ(start_program(&argc, argv, read_parts), keylist);
    // The same start-up, with the window requested again right after glutInit.
    std::vector<std::string> want = startup_calls;
    want.insert(want.begin() + 3, {"glutGet(GLUT_SCREEN_WIDTH)", "glutGet(GLUT_SCREEN_HEIGHT)",
                                   "glutInitWindowSize(800,600)"});
    EXPECT_EQ(standin::calls(), want);
    EXPECT_EQ(read_texts, std::vector<std::string>{"+5+5"});
    EXPECT_EQ(standin::glut_init_args().argc, &argc);
    EXPECT_EQ(argc, 3) << "the command line goes to glutInit as it came";
    EXPECT_EQ(argv[2], a2);
    standin::set_screen(1280, 1024);
}

// The option's value is found as glutInit finds it: the last one counts,
// and the argument after -display is a display name.
TEST(StartUp, TheGeometryOptionAsGlutInitFindsIt)
{
    struct row {
        std::vector<std::string> args;
        std::vector<std::string> read;  // what the reader is given
    };
    const row rows[] = {
        {{}, {}},
        {{"-geometry", "+5+5"}, {"+5+5"}},
        {{"-geometry", "300x300", "-geometry", "+5+5"}, {"+5+5"}},
        {{"-iconic", "x", "-display", ":1", "-geometry", "xyz", "y"}, {"xyz"}},
        {{"-display", "-geometry", "+5+5"}, {}},
        {{"-geometry", "-display", ":1"}, {"-display"}},
        {{"-geometry"}, {}},
        {{"geometry", "+5+5"}, {}},
    };
    parts = {};
    standin::set_screen(1280, 1024);
    for (const row& r : rows) {
        std::string name;
        for (const std::string& a : r.args)
            name += " " + a;
        const std::vector<std::string> calls = window_requests(r.args);
        EXPECT_EQ(read_texts, r.read) << "hslview" << name;
        // Without the option nothing is requested again; with one that
        // gives nothing, the screen is asked for and the size requested.
        EXPECT_EQ(calls.size(), r.read.empty() ? 0u : 3u) << "hslview" << name;
    }
}

// What the window is requested as again after glutInit, for geometry
// strings of every kind, by the parts Xlib reads in them: only what freeglut
// took wrongly from the option.
TEST(StartUp, TheWindowAGeometryAsksForMadeSound)
{
    constexpr bool Y = true, N = false;
    const auto at = [](int x, int y) {
        return "glutInitWindowPosition(" + std::to_string(x) + "," + std::to_string(y) + ")";
    };
    const auto size = [](int w, int h) { return "glutInitWindowSize(" + std::to_string(w) + "," + std::to_string(h) + ")"; };
    struct row {
        const char* text;  // as written; the reader is told its parts
        geometry parts;
        int screenw, screenh;
        std::vector<std::string> want;  // after asking for the screen size
    };
    const row rows[] = {
        // A place and no size: 800x600 there.
        {"+5+5", {N, N, Y, Y, 0, 0, 5, 5, N, N}, 1024, 768, {size(800, 600)}},
        {"+5", {N, N, Y, N, 0, 0, 5, 0, N, N}, 1024, 768, {size(800, 600)}},
        // From the right and bottom, with that size: 1024 - 800 - 100,
        // 768 - 600 - 100.
        {"-100-100", {N, N, Y, Y, 0, 0, -100, -100, Y, Y}, 1024, 768, {size(800, 600), at(124, 68)}},
        {"-0-0", {N, N, Y, Y, 0, 0, 0, 0, Y, Y}, 1024, 768, {size(800, 600), at(224, 168)}},
        {"+7-0", {N, N, Y, Y, 0, 0, 7, 0, N, Y}, 1024, 768, {size(800, 600), at(7, 168)}},
        // Nothing Xlib can read: the window as without the option.
        {"xyz", {N, N, N, N, 0, 0, 0, 0, N, N}, 1024, 768, {size(800, 600)}},
        // A size beyond the screen: the screen's, also when counted from
        // the bottom right, where the window then covers the screen.
        {"100000x100000", {Y, Y, N, N, 100000, 100000, 0, 0, N, N}, 1024, 768, {size(1024, 768)}},
        {"100000x100000-0-0", {Y, Y, Y, Y, 100000, 100000, 0, 0, Y, Y}, 1024, 768, {size(1024, 768), at(0, 0)}},
        {"5000x5000+0+0", {Y, Y, Y, Y, 5000, 5000, 0, 0, N, N}, 1280, 1024, {size(1280, 1024)}},
        {"5000x600", {Y, Y, N, N, 5000, 600, 0, 0, N, N}, 1280, 1024, {size(1280, 600)}},
        {"4294967295x1", {Y, Y, N, N, 4294967295u, 1, 0, 0, N, N}, 1280, 1024, {size(1280, 1)}},
        // At least one pixel, which X can open.
        {"0x0", {Y, Y, N, N, 0, 0, 0, 0, N, N}, 1024, 768, {size(1, 1)}},
        {"0x0-0-0", {Y, Y, Y, Y, 0, 0, 0, 0, Y, Y}, 1024, 768, {size(1, 1), at(1023, 767)}},
        // One side given: the other keeps its size.
        {"700", {Y, N, N, N, 700, 0, 0, 0, N, N}, 1024, 768, {size(700, 600)}},
        {"x500", {N, Y, N, N, 0, 500, 0, 0, N, N}, 1024, 768, {size(800, 500)}},
        // The default 800x600 on a smaller screen; from the right it would
        // start left of the screen, which leaves the place to the window
        // system.
        {"-0-0", {N, N, Y, Y, 0, 0, 0, 0, Y, Y}, 640, 480, {size(800, 600), at(-160, -120)}},
        // An offset counted from an edge stops at the end of int (--N reads
        // as N from the right).
        {"--2147483647+0", {N, N, Y, Y, 0, 0, INT_MAX, 0, Y, N}, 1024, 768, {size(800, 600), at(INT_MAX, 0)}},
        {"-2147483648-0", {N, N, Y, Y, 0, 0, INT_MIN, 0, Y, Y}, 640, 480, {size(800, 600), at(INT_MIN, -120)}},
        // Sizes the screen holds stand as freeglut took them, with their
        // place, also one that lies off the screen.
        {"5000x5000+0+0", {Y, Y, Y, Y, 5000, 5000, 0, 0, N, N}, 5120, 5120, {}},
        {"700x500+0+0", {Y, Y, Y, Y, 700, 500, 0, 0, N, N}, 1024, 768, {}},
        {"1x1", {Y, Y, N, N, 1, 1, 0, 0, N, N}, 1024, 768, {}},
        {"1024x768-0-0", {Y, Y, Y, Y, 1024, 768, 0, 0, Y, Y}, 1024, 768, {}},
        {"800x600-300-0", {Y, Y, Y, Y, 800, 600, -300, 0, Y, Y}, 1024, 768, {}},
        {"700x500+-50+10", {Y, Y, Y, Y, 700, 500, -50, 10, N, N}, 1024, 768, {}},
        // A width that stands and a height that does not: the place from
        // the right stands, the one from the bottom is counted again.
        {"700x0-0-0", {Y, Y, Y, Y, 700, 0, 0, 0, Y, Y}, 1024, 768, {size(700, 1), at(324, 767)}},
        {"700x9999-0+5", {Y, Y, Y, Y, 700, 9999, 0, 5, Y, N}, 1024, 768, {size(700, 768)}},
    };
    for (const row& r : rows) {
        parts = r.parts;
        standin::set_screen(r.screenw, r.screenh);
        std::vector<std::string> want = {"glutGet(GLUT_SCREEN_WIDTH)", "glutGet(GLUT_SCREEN_HEIGHT)"};
        want.insert(want.end(), r.want.begin(), r.want.end());
        EXPECT_EQ(window_requests({"-geometry", r.text}), want)
            << "-geometry " << r.text << " on a screen of " << r.screenw << "x" << r.screenh;
    }
    standin::set_screen(1280, 1024);
}

// Starts the program in this process and reports the whole view state on
// stderr, one name=value pair each, doubles as "ok" when they hold the
// start value exactly.
[[noreturn]] void start_and_report()
{
    start_program();
    const auto same = [](const char* name, double got, double want) {
        char b[64];
        if (got == want)
            std::snprintf(b, sizeof b, " %s=ok", name);
        else
            std::snprintf(b, sizeof b, " %s=%.17g", name, got);
        return std::string(b);
    };
    char flags[160];
    std::snprintf(flags, sizeof flags,
                  "surface=%d prism=%d tree=%d axis=%d gammacorr=%d ith=%d iph=%d ixc=%d iyc=%d",
                  surface, prism, tree, axis, gammacorr, ith, iph, ixc, iyc);
    const std::string report = flags + same("scale", scale, 300) + same("r0", r0, 0.5) +
                               same("cp", cp, 1.0) + same("sp", sp, 0.0) +
                               same("ct", ct, cosdeg(75)) + same("st", st, sindeg(75)) + "\n";
    std::fputs(report.c_str(), stderr);
    std::exit(0);
}

TEST(StartUp, DefaultViewInAFreshProcess)
{
    // The flags start from their static initial values, which only a
    // process that has run nothing else shows: the threadsafe style runs
    // the child from a fresh start of this binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(start_and_report(), testing::ExitedWithCode(0),
                "^surface=1 prism=0 tree=0 axis=0 gammacorr=0 ith=75 iph=0 ixc=500 iyc=440 "
                "scale=ok r0=ok cp=ok sp=ok ct=ok st=ok\n$");
}

}  // namespace

// Start-up through the stand-in: the order of the GLUT and GL calls, the
// arguments handed on, the callbacks, the key list and the default view.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/redraw.h"
#include "frame/view.h"
#include "app/window.h"
#include "app/display.h"
#include "app/program.h"
#include "solid/hexagon.h"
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
    set_view("wpta", 3, 200);

    char a0[] = "hslview", a1[] = "-geometry", a2[] = "640x480+5+5";
    char* argv[] = {a0, a1, a2, nullptr};
    int argc = 3;
    const std::string err = start_program(&argc, argv);

    EXPECT_EQ(standin::calls(), startup_calls);
    EXPECT_EQ(err, keylist());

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

    const view& v = program_view();
    EXPECT_TRUE(v.surface && !v.prism && !v.tree && !v.axes && !v.gamma);
    EXPECT_EQ(v.tilt, 75);
    EXPECT_EQ(v.azimuth, 0);
    EXPECT_EQ(v.cos_azimuth, 1.0);
    EXPECT_EQ(v.sin_azimuth, 0.0);
    EXPECT_EQ(v.cos_tilt, cosdeg(75));
    EXPECT_EQ(v.sin_tilt, sindeg(75));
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

TEST(StartUp, WithAGeometryTheWindowIsRequestedAgainAfterGlutInit)
{
    parts = {false, false, true, true, 0, 0, 5, 5, false, false};
    char a0[] = "hslview", a1[] = "-geometry", a2[] = "+5+5";
    char* argv[] = {a0, a1, a2, nullptr};
    int argc = 3;
    read_texts.clear();
    standin::set_screen(1024, 768);
    EXPECT_EQ(start_program(&argc, argv, read_parts), keylist());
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

    // With the reader but no option, nothing is read or requested again.
    read_texts.clear();
    int alone = 1;
    start_program(&alone, argv, read_parts);
    want = startup_calls;
    want[2] = "glutInit(1,hslview)";
    EXPECT_EQ(standin::calls(), want);
    EXPECT_TRUE(read_texts.empty());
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
    const view& v = the_program.v;
    const picture& p = the_program.p;
    char flags[200];
    std::snprintf(flags, sizeof flags,
                  "surface=%d prism=%d tree=%d axis=%d gammacorr=%d ith=%d iph=%d ixc=%d iyc=%d size=%dx%d",
                  v.surface, v.prism, v.tree, v.axes, v.gamma, v.tilt, v.azimuth, p.ixc, p.iyc, p.width, p.height);
    const std::string report = flags + same("scale", p.scale, 300) + same("r0", r0, 0.5) +
                               same("cp", v.cos_azimuth, 1.0) + same("sp", v.sin_azimuth, 0.0) +
                               same("ct", v.cos_tilt, cosdeg(75)) + same("st", v.sin_tilt, sindeg(75)) + "\n";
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
                "^surface=1 prism=0 tree=0 axis=0 gammacorr=0 ith=75 iph=0 ixc=500 iyc=440 size=800x600 "
                "scale=ok r0=ok cp=ok sp=ok ct=ok st=ok\n$");
}

}  // namespace

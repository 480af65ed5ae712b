// Start-up through the stand-in: the order of the GLUT and GL calls, the
// arguments handed on, the callbacks, the key list and the default view.
#include <gtest/gtest.h>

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

    const std::vector<std::string> want = {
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
    EXPECT_EQ(standin::calls(), want);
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

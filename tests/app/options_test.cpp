// Window options: the -geometry option found on the command line as
// glutInit finds it, and the window requested again within the screen.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/options.h"
#include "standin.h"

namespace {

// The option's value is found as glutInit finds it: the last one counts,
// and the argument after -display is a display name.
TEST(Options, TheGeometryOptionAsGlutInitFindsIt)
{
    struct row {
        std::vector<std::string> args;
        const char* found;  // null: no option
    };
    const row rows[] = {
        {{}, nullptr},
        {{"-geometry", "+5+5"}, "+5+5"},
        {{"-geometry", "300x300", "-geometry", "+5+5"}, "+5+5"},
        {{"-iconic", "x", "-display", ":1", "-geometry", "xyz", "y"}, "xyz"},
        {{"-display", "-geometry", "+5+5"}, nullptr},
        {{"-geometry", "-display", ":1"}, "-display"},
        {{"-geometry"}, nullptr},
        {{"geometry", "+5+5"}, nullptr},
    };
    for (row r : rows) {
        std::string name = "hslview";
        std::vector<char*> argv{&name[0]};
        for (std::string& a : r.args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        for (const std::string& a : r.args)
            name += " " + a;
        const char* got = geometry_option(static_cast<int>(argv.size()) - 1, argv.data());
        EXPECT_EQ(got ? std::string(got) : "none", r.found ? r.found : "none") << name;
    }
}

// What the window is requested as again after glutInit, for geometry
// strings of every kind, by the parts Xlib reads in them: only what freeglut
// took wrongly from the option.
TEST(Options, TheWindowAGeometryAsksForMadeSound)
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
        // A place that leaves the window wholly off the screen: against the
        // edge it lies beyond, all of it on the screen (1280 - 800, 1024 -
        // 600), however large the offset (X's coordinates have 16 bits).
        {"800x600+2147483647+2147483647", {Y, Y, Y, Y, 800, 600, INT_MAX, INT_MAX, N, N}, 1280, 1024, {at(480, 424)}},
        {"+40000+40000", {N, N, Y, Y, 0, 0, 40000, 40000, N, N}, 1280, 1024, {size(800, 600), at(480, 424)}},
        {"99999x99999+99999+99999", {Y, Y, Y, Y, 99999, 99999, 99999, 99999, N, N}, 1280, 1024,
         {size(1280, 1024), at(0, 0)}},
        {"+40000-40000", {N, N, Y, Y, 0, 0, 40000, -40000, N, Y}, 1280, 1024, {size(800, 600), at(480, 0)}},
        {"800x600+-40000+-40000", {Y, Y, Y, Y, 800, 600, -40000, -40000, N, N}, 1280, 1024, {at(0, 0)}},
        // The same counted from an edge, to the ends of int (--N reads as
        // N from the right): 1024 - 800, and the left edge.
        {"--2147483647+0", {N, N, Y, Y, 0, 0, INT_MAX, 0, Y, N}, 1024, 768, {size(800, 600), at(224, 0)}},
        {"-2147483648-0", {N, N, Y, Y, 0, 0, INT_MIN, 0, Y, Y}, 640, 480, {size(800, 600), at(0, -120)}},
        // One pixel on the screen stands, none is brought in: at each edge,
        // from either side.
        {"800x600+1279+1023", {Y, Y, Y, Y, 800, 600, 1279, 1023, N, N}, 1280, 1024, {}},
        {"800x600+1280+1024", {Y, Y, Y, Y, 800, 600, 1280, 1024, N, N}, 1280, 1024, {at(480, 424)}},
        {"800x600+-799+-599", {Y, Y, Y, Y, 800, 600, -799, -599, N, N}, 1280, 1024, {}},
        {"800x600+-800+-600", {Y, Y, Y, Y, 800, 600, -800, -600, N, N}, 1280, 1024, {at(0, 0)}},
        {"800x600--799--599", {Y, Y, Y, Y, 800, 600, 799, 599, Y, Y}, 1280, 1024, {}},
        {"800x600--800--600", {Y, Y, Y, Y, 800, 600, 800, 600, Y, Y}, 1280, 1024, {at(480, 424)}},
        {"800x600-1279-1023", {Y, Y, Y, Y, 800, 600, -1279, -1023, Y, Y}, 1280, 1024, {}},
        {"800x600-1280-1024", {Y, Y, Y, Y, 800, 600, -1280, -1024, Y, Y}, 1280, 1024, {at(0, 0)}},
        // A window wider than the screen, beyond its right edge: its own
        // right edge at the screen's (640 - 800).
        {"+5000+0", {N, N, Y, Y, 0, 0, 5000, 0, N, N}, 640, 480, {size(800, 600), at(-160, 0)}},
        // Sizes the screen holds stand as freeglut took them, with their
        // place, also one that lies partly off the screen.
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
        standin::set_screen(r.screenw, r.screenh);
        standin::reset();
        correct_window(r.parts);
        std::vector<std::string> want = {"glutGet(GLUT_SCREEN_WIDTH)", "glutGet(GLUT_SCREEN_HEIGHT)"};
        want.insert(want.end(), r.want.begin(), r.want.end());
        EXPECT_EQ(standin::calls(), want)
            << "-geometry " << r.text << " on a screen of " << r.screenw << "x" << r.screenh;
    }
    standin::set_screen(1280, 1024);
}

}  // namespace

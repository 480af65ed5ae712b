// The real program in a real X server: the built hslview with the real
// freeglut and Mesa, driven by real key events, its window compared pixel
// for pixel with the stand-in's picture of the same view.
//
// Each test runs in a process of its own with a private Xvfb, so the tests
// run side by side; every process a test starts is stopped when it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <ostream>
#include <thread>

#include "app/window.h"
#include "harness.h"
#include "xrun.h"

namespace {

using standin::rgb8;
using xw::picture;

// The stand-in's picture of a view, in a window of width x height: the
// 800x600 frame at the top left, background beyond it, cut where the
// window ends.
picture expected(const std::string& form, int tilt, int azimuth, int width = 800, int height = 600)
{
    init();
    resize(800, 600);
    set_view(form, tilt, azimuth);
    draw_frame();
    picture p{width, height, std::vector<rgb8>(static_cast<std::size_t>(width) * height, xw::background)};
    for (int y = 0; y < height && y < standin::height; ++y)
        for (int x = 0; x < width && x < standin::width; ++x)
            p.px[y * width + x] = standin::pixel(x, y);
    return p;
}

// The window's picture is the expected one: of the same size, and alike
// pixel for pixel as the harness's same_picture compares them.
::testing::AssertionResult same_picture(const picture& observed, const picture& want, const std::string& name)
{
    if (observed.width != want.width || observed.height != want.height)
        return ::testing::AssertionFailure() << name << ": window is " << observed.width << "x"
                                             << observed.height << ", expected " << want.width << "x"
                                             << want.height;
    return ::same_picture(observed.px.data(), want.px.data(), want.width, want.height, name);
}

// Every child has been reaped: no process of the test is left behind.
void expect_no_children()
{
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child process is still there";
    EXPECT_EQ(errno, ECHILD);
}

class Viewer : public ::testing::Test {
protected:
    void TearDown() override
    {
        v.reset();
        expect_no_children();
    }

    // Starts the viewer in a server of its own.
    ::testing::AssertionResult start()
    {
        v = std::make_unique<xw::viewer>();
        std::string why;
        if (!xw::start_server(v->x, why))
            return ::testing::AssertionFailure() << why;
        if (!xw::start_viewer_in(v->x, v->proc, v->win, why))
            return ::testing::AssertionFailure() << why;
        if (!xw::watch(v->x, v->win, v->drawing))
            return ::testing::AssertionFailure() << "Xvfb has no Damage extension";
        return ::testing::AssertionSuccess();
    }

    // Takes the 9x15 font from the real freeglut, in a server of its own.
    ::testing::AssertionResult capture(softgl::glyph (&font)[256])
    {
        v = std::make_unique<xw::viewer>();
        std::string why;
        if (!xw::start_server(v->x, why) || !xw::capture_font(v->x, font, why))
            return ::testing::AssertionFailure() << why;
        return ::testing::AssertionSuccess();
    }

    // Whole frames drawn into the window since the last call (the viewer
    // puts its whole window once a frame); -1 if that is not a whole number
    // of frames.
    int frames()
    {
        const long long before = v->drawing.area;
        const long long area = xw::drawn(v->x, v->drawing) - before;
        XWindowAttributes wa;
        if (!XGetWindowAttributes(v->x.dpy, v->win, &wa))
            return -1;
        const long long whole = static_cast<long long>(wa.width) * wa.height;
        return area % whole == 0 ? static_cast<int>(area / whole) : -1;
    }

    // Sends keys and waits until the viewer is quiet again (xw::press).
    ::testing::AssertionResult keys(const std::string& k, bool held = false)
    {
        std::string why;
        if (!xw::press(*v, k, held, why))
            return ::testing::AssertionFailure() << why;
        return ::testing::AssertionSuccess();
    }

    // Makes the server expose the whole window, which the viewer answers
    // with one frame; returns the CPU time that frame took, in ns.
    long long repaint()
    {
        frames();
        const xw::cpu before = xw::cpu_of(v->proc.pid);
        xw::expose(v->x, v->win);
        EXPECT_TRUE(xw::wait_woken(v->x, v->proc.pid, before)) << "no repaint after an expose";
        const long long spent = xw::cpu_of(v->proc.pid).ns - before.ns;
        EXPECT_EQ(frames(), 1) << "frames drawn for one expose";
        return spent;
    }

    std::unique_ptr<xw::viewer> v;
};

// Pictures -------------------------------------------------------------------

struct scenario {
    const char* name;
    const char* keys;  // sent at the start view, in one go
    bool held;         // all queued before the viewer's next frame
    // The view they lead to: form letters as in set_view, tilt, azimuth.
    const char* form;
    int tilt, azimuth;
};

const scenario scenarios[] = {
    // The eight forms at the start view.
    {"SurfacePyramidSolid", "", false, "", 75, 0},
    {"SurfacePrismSolid", "p", false, "p", 75, 0},
    {"SurfacePyramidTree", "t", false, "t", 75, 0},
    {"SurfacePrismTree", "P T", false, "pt", 75, 0},
    {"WireframePyramidSolid", "w", false, "w", 75, 0},
    {"WireframePrismSolid", "W p", false, "wp", 75, 0},
    {"WireframePyramidTree", "w t", false, "wt", 75, 0},
    {"WireframePrismTree", "w p t", false, "wpt", 75, 0},
    // Axes and the gamma curve.
    {"SurfacePyramidAxes", "a", false, "a", 75, 0},
    {"SurfacePrismGamma", "p 1", false, "pg", 75, 0},
    {"WireframePrismAxesGamma", "w p A 1", false, "wpag", 75, 0},
    {"SurfaceTreeAxesGamma", "t a 1", false, "tag", 75, 0},
    {"GammaOnThenOff", "1 0", false, "", 75, 0},
    // The tilt at its limits and on either side of the level view, where
    // the axes drawn in front change from the label to the spokes.
    {"Tilt0Axes", "a Down*75", false, "a", 0, 0},
    {"Tilt90Axes", "a Up*15", false, "a", 90, 0},
    {"Tilt91Axes", "a Up*16", false, "a", 91, 0},
    {"Tilt180PastTheLimit", "a Up*110", false, "a", 180, 0},
    {"Tilt0PastTheLimitWireframe", "w Down*80", false, "w", 0, 0},
    // The azimuth wraps both ways.
    {"RightAtAzimuth0Wraps", "Right", false, "", 75, 359},
    {"Left360ComesBack", "Left*360", false, "", 75, 0},
    // Viewpoints reached with many arrow presses.
    {"Left40Up20WireframeAxes", "w a Left*40 Up*20", false, "wa", 95, 40},
    {"Left200Down50PrismAxesGamma", "p a 1 Left*200 Down*50", false, "pag", 25, 200},
    {"Right123Up60PrismTree", "p t Right*123 Up*60", false, "pt", 135, 237},
    {"Right300Up100Tree", "t Right*300 Up*100", false, "t", 175, 60},
    // A burst: all keys queued before the next frame, one picture shows all.
    {"BurstOfModesAndArrows", "w p t a 1 Left Up Up", true, "wptag", 77, 1},
    {"BurstPrismTwice", "P p", true, "", 75, 0},
};

void PrintTo(const scenario& s, std::ostream* os)
{
    *os << s.name;
}

class Picture : public Viewer, public ::testing::WithParamInterface<scenario> {};

TEST_P(Picture, WindowEqualsStandIn)
{
    const scenario& s = GetParam();
    ASSERT_TRUE(start());
    ASSERT_TRUE(keys(s.keys, s.held));
    if (s.held) {
        EXPECT_EQ(frames(), 1) << "frames drawn for keys that all came before the next one";
    }
    const picture got = xw::grab_stable(v->x, v->win);
    EXPECT_TRUE(same_picture(got, expected(s.form, s.tilt, s.azimuth), s.name))
        << "keys \"" << s.keys << "\", view \"" << s.form << "\" tilt " << s.tilt << " azimuth " << s.azimuth;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Picture, ::testing::ValuesIn(scenarios),
                         [](const ::testing::TestParamInfo<scenario>& i) { return i.param.name; });

// Resizing -------------------------------------------------------------------

// The test resizes the window as a window manager would, from another
// client. With no window manager, wine 10 does not hand such a resize on to
// the program (wine 8 does): for the Linux build only.
#ifndef HSLVIEW_WINE_EXE
struct sizecase {
    const char* name;
    int width, height;
};

const sizecase sizes[] = {
    {"Larger1000x800GreyBeyond", 1000, 800},
    {"JustHolding651x591", 651, 591},
    {"Smaller600x400CutAtRightAndBottom", 600, 400},
};

void PrintTo(const sizecase& c, std::ostream* os)
{
    *os << c.name;
}

class Resize : public Viewer, public ::testing::WithParamInterface<sizecase> {};

TEST_P(Resize, KeepsPictureSizeAndPlaceAndRepaints)
{
    const sizecase& c = GetParam();
    ASSERT_TRUE(start());
    xw::paint_marker(v->x, v->win);
    frames();
    const xw::cpu before = xw::cpu_of(v->proc.pid);
    XResizeWindow(v->x.dpy, v->win, static_cast<unsigned>(c.width), static_cast<unsigned>(c.height));
    XSync(v->x.dpy, False);
    ASSERT_TRUE(xw::wait_woken(v->x, v->proc.pid, before)) << "no reaction to the resize";
    // freeglut may draw more than one frame for a resize; whole frames all.
    EXPECT_GE(frames(), 1) << c.name << ": whole frames drawn after the resize";
    const picture got = xw::grab_stable(v->x, v->win);
    EXPECT_TRUE(xw::marker_repainted(got)) << c.name << ": the window was not repainted";
    EXPECT_TRUE(same_picture(got, expected("", 75, 0, c.width, c.height), c.name));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Resize, ::testing::ValuesIn(sizes),
                         [](const ::testing::TestParamInfo<sizecase>& i) { return i.param.name; });

#endif

// Frames on demand -------------------------------------------------------------

struct keycase {
    const char* name;
    const char* before;  // keys that set up the state, from the start view
    const char* key;
    bool frame;  // whether the key draws a frame
};

const keycase keycases[] = {
    {"WInWireframe", "w", "W", false},
    {"SInSurface", "", "S", false},
    {"OneWithGammaOn", "1", "1", false},
    {"ZeroWithGammaOff", "", "0", false},
    {"UpAtTilt180", "Up*105", "Up", false},
    {"DownAtTilt0", "Down*75", "Down", false},
    {"UnboundLetterX", "", "x", false},
    {"UnboundDigit5", "", "5", false},
    {"UnboundSpace", "", "Space", false},
    {"UnboundSpecialKeyF1", "", "F1", false},
    {"PToPrism", "", "P", true},
    {"PBackToPyramid", "p", "p", true},
    {"TToTree", "", "T", true},
    {"TBackToSolid", "t", "t", true},
    {"AAxesOn", "", "A", true},
    {"AAxesOff", "a", "a", true},
    {"SInWireframe", "w", "s", true},
};

void PrintTo(const keycase& c, std::ostream* os)
{
    *os << c.name;
}

class Key : public Viewer, public ::testing::WithParamInterface<keycase> {};

// A key that draws nothing costs at most this part of what a frame costs.
// Under wine the process also carries wine's own handling of each key
// event before the program sees it, 0.5 to 2 ms of CPU, while a frame of
// the wireframe takes 9 to 14 ms there (and one of the surface about 30).
#ifdef HSLVIEW_WINE_EXE
constexpr long long frame_per_idle_key = 3;
#else
constexpr long long frame_per_idle_key = 10;
#endif

// A key draws one frame or none: the Damage count says which, the marker
// painted into the window agrees (a frame paints over it), and a key that
// draws nothing costs only a small part of what a frame costs.
TEST_P(Key, DrawsAFrameOnlyWhenItChangesSomething)
{
    const keycase& c = GetParam();
    ASSERT_TRUE(start());
    ASSERT_TRUE(keys(c.before));
    const long long frame = repaint();

    xw::paint_marker(v->x, v->win);
    frames();
    // The CPU one press of the key costs; a key that draws nothing draws
    // nothing again, so it is pressed up to three times and its cheapest
    // press kept, which a busy machine's passing delay does not move.
    const auto press = [&] {
        const xw::cpu before = xw::cpu_of(v->proc.pid);
        EXPECT_TRUE(keys(c.key));
        return xw::cpu_of(v->proc.pid).ns - before.ns;
    };
    long long spent = press();
    int n = frames();
    for (int again = 1; !c.frame && again < 3 && spent * frame_per_idle_key >= frame; ++again) {
        spent = std::min(spent, press());
        n += frames();
    }
    const picture got = xw::grab_stable(v->x, v->win);
    if (c.frame) {
        EXPECT_EQ(n, 1) << c.name << ": frames drawn for \"" << c.key << "\"";
        EXPECT_TRUE(xw::marker_repainted(got)) << c.name << ": \"" << c.key << "\" did not repaint";
    } else {
        EXPECT_EQ(n, 0) << c.name << ": frames drawn for \"" << c.key << "\"";
        EXPECT_TRUE(xw::marker_intact(got)) << c.name << ": \"" << c.key << "\" painted the window";
        EXPECT_LT(spent * frame_per_idle_key, frame)
            << c.name << ": \"" << c.key << "\" took " << spent << " ns of CPU; a frame takes " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, Key, ::testing::ValuesIn(keycases),
                         [](const ::testing::TestParamInfo<keycase>& i) { return i.param.name; });

TEST_F(Viewer, IdleAfterTheFirstFrameUsesNoCpu)
{
    ASSERT_TRUE(start());
    const xw::cpu before = xw::cpu_of(v->proc.pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const xw::cpu after = xw::cpu_of(v->proc.pid);
    EXPECT_EQ(frames(), 0) << "frames drawn while idle";
    // A viewer that kept drawing would spend most of the half second.
    EXPECT_LT(after.ns - before.ns, 5'000'000) << "CPU used while idle, ns; scheduled "
                                               << after.runs - before.runs << " times";
}

// Quitting -------------------------------------------------------------------

class Quit : public Viewer, public ::testing::WithParamInterface<const char*> {};

TEST_P(Quit, EndsTheProcessAtOnceWithStatus0)
{
    ASSERT_TRUE(start());
    const long long area = xw::drawn(v->x, v->drawing);
    std::string why;
    ASSERT_TRUE(xw::send_keys(v->x, GetParam(), why)) << why;
    ASSERT_TRUE(xw::wait_exit(v->proc, xw::patience)) << "still running after " << GetParam();
    ASSERT_TRUE(WIFEXITED(v->proc.status)) << "ended by signal " << WTERMSIG(v->proc.status);
    EXPECT_EQ(WEXITSTATUS(v->proc.status), 0);
    EXPECT_EQ(xw::drawn(v->x, v->drawing), area) << "drew before it ended";
}

std::string quit_name(const ::testing::TestParamInfo<const char*>& i)
{
    const char* names[] = {"LowerQ", "UpperQ", "Esc"};
    return names[i.index];
}

INSTANTIATE_TEST_SUITE_P(Keys, Quit, ::testing::Values("q", "Q", "Esc"), quit_name);

// The key list -----------------------------------------------------------------

TEST_F(Viewer, KeyListOnStderrBeforeTheWindowOpens)
{
    v = std::make_unique<xw::viewer>();
    std::string why;
    ASSERT_TRUE(xw::start_server(v->x, why)) << why;
    ASSERT_TRUE(xw::launch(v->proc, xw::viewer_argv(), xw::viewer_env(v->x), why)) << why;
    v->win = xw::find_window(v->x, "HSL color model");
    ASSERT_NE(v->win, 0u);
    xw::drain(v->proc);
    EXPECT_EQ(v->proc.errtext, keylist()) << "on stderr when the window appeared";
    ASSERT_TRUE(xw::wait_quiet(v->x, v->proc.pid));
    ASSERT_TRUE(xw::send_keys(v->x, "q", why)) << why;
    ASSERT_TRUE(xw::wait_exit(v->proc, xw::patience));
    EXPECT_EQ(v->proc.errtext, keylist()) << "all of stderr";
    EXPECT_EQ(v->proc.outtext, "") << "all of stdout";
}

// Under wine, a program without a display gets a desktop of wine's that
// nothing shows, and keeps running: only for the Linux build.
#ifndef HSLVIEW_WINE_EXE
TEST_F(Viewer, KeyListOnStderrAlsoWithoutADisplay)
{
    v = std::make_unique<xw::viewer>();
    std::string why;
    ASSERT_TRUE(xw::launch(v->proc, {HSLVIEW_BINARY}, {"DISPLAY=:none", "ASAN_OPTIONS=detect_leaks=0"}, why)) << why;
    ASSERT_TRUE(xw::wait_exit(v->proc, xw::patience));
    EXPECT_EQ(v->proc.errtext.substr(0, keylist().size()), keylist());
    EXPECT_GT(v->proc.errtext.size(), keylist().size()) << "and then why no window opened";
}

#endif

// The font -------------------------------------------------------------------

// The font is that of the Linux build's freeglut, read by a helper of its
// own; the Windows build's pictures, text and all, are compared whole.
#ifndef HSLVIEW_WINE_EXE
// The capture reads each glyph from its own cell, relative to its own
// raster position: freeglut's 9x15 font reaches 11 rows above the raster
// row and 3 below it and is 9 columns wide, so a capture that is right puts the
// bottom of a capital on the raster row, a descender below it, every
// printable glyph at a place of its own and all of it in the 9x15 box (or
// the capture fails).
TEST_F(Viewer, GlyphCaptureReadsEachGlyphAtItsRasterPosition)
{
    static softgl::glyph f[256];
    ASSERT_TRUE(capture(f));
    const auto rows = [&](int c) {
        int top = 99, bottom = -99;
        for (int r = 0; r < softgl::glyph_rows; ++r)
            if (f[c].rows[r]) {
                top = std::min(top, r - softgl::glyph_ascent);
                bottom = std::max(bottom, r - softgl::glyph_ascent);
            }
        return std::pair{top, bottom};
    };
    const auto same = [&](int a, int b) {
        return std::equal(f[a].rows, f[a].rows + softgl::glyph_rows, f[b].rows);
    };
    for (int c = 1; c < 256; ++c)
        EXPECT_EQ(f[c].advance, 9) << "byte " << c;
    for (int c = '!'; c <= '~'; ++c) {
        EXPECT_NE(rows(c).second, -99) << "byte " << c << " has no pixel";
        for (int d = '!'; d < c; ++d)
            EXPECT_FALSE(same(c, d)) << "bytes " << c << " and " << d << " read alike";
    }
    EXPECT_EQ(rows('H'), std::pair(-9, 0)) << "H stands on the raster row";
    EXPECT_EQ(rows('E').second, 0) << "E stands on the raster row";
    EXPECT_GT(rows('g').second, 0) << "g reaches below it";
    EXPECT_EQ(rows(' ').second, -99) << "space draws nothing";
    EXPECT_LT(rows(0xB0).second, -4) << "the degree sign sits high";
}

#endif

// Window options and hidden windows ----------------------------------------------

// The viewer in a server whose screen has the given size, started with args.
class Placed : public Viewer {
protected:
    // With wm, the test is the window manager and puts the window there.
    ::testing::AssertionResult start_on(const std::string& screen, const std::vector<std::string>& args,
                                        const xw::placement* wm = nullptr)
    {
        v = std::make_unique<xw::viewer>();
        std::string why;
        if (!xw::start_server(v->x, why, screen))
            return ::testing::AssertionFailure() << why;
        if (!xw::start_viewer_in(v->x, v->proc, v->win, why, args, wm))
            return ::testing::AssertionFailure() << why;
        if (!xw::watch(v->x, v->win, v->drawing))
            return ::testing::AssertionFailure() << "Xvfb has no Damage extension";
        return ::testing::AssertionSuccess();
    }

    // CPU time the viewer spends in half a second in which nothing happens,
    // in ns; a viewer that kept drawing or spinning would spend most of it.
    long long half_second()
    {
        const xw::cpu before = xw::cpu_of(v->proc.pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return xw::cpu_of(v->proc.pid).ns - before.ns;
    }
};

// Windows puts the window's frame where -geometry says, the picture inside
// it, and keeps a window at least as wide as its title bar needs: these
// places and smallest sizes are X's, for the Linux build only.
#ifndef HSLVIEW_WINE_EXE
struct placecase {
    const char* name;
    const char* geometry;  // the value of -geometry
    const char* screen;
    int x, y, width, height;  // the window that opens
    // Whether to compare its picture: not for a 5000x5000 window, nor one
    // that is not all on the screen, which X does not hand out.
    bool picture;
};

// On the 1280x1024 screen unless it says otherwise. A geometry without a
// size keeps 800x600; a size is limited to 1 pixel and the screen; an
// offset from the right or bottom counts with that size (1280 - 800 - 100,
// 1024 - 600 - 100); a place with none of the window on the screen is
// against the edge it lies beyond (1280 - 800, 1024 - 600), also past what
// X's 16-bit coordinates hold.
const placecase placecases[] = {
    {"PositionOnly", "+5+5", "1280x1024", 5, 5, 800, 600, true},
    {"FromTheBottomRight", "-100-100", "1280x1024", 380, 324, 800, 600, true},
    {"InTheTopRightCorner", "-0+0", "1280x1024", 480, 0, 800, 600, true},
    {"InTheBottomLeftCorner", "+0-0", "1280x1024", 0, 424, 800, 600, true},
    {"InTheBottomRightCorner", "-0-0", "1280x1024", 480, 424, 800, 600, true},
    {"XOnly", "+5", "1280x1024", 5, 100, 800, 600, true},
    {"Garbage", "xyz", "1280x1024", 100, 100, 800, 600, true},
    {"WidthOnly", "700", "1280x1024", 100, 100, 700, 600, true},
    {"BeyondTheScreen", "100000x100000", "1280x1024", 100, 100, 1280, 1024, false},
    {"BeyondTheScreenFromTheCorner", "100000x100000-0-0", "1280x1024", 0, 0, 1280, 1024, true},
    {"LargerThanTheScreen", "5000x5000+0+0", "1280x1024", 0, 0, 1280, 1024, true},
    {"LargerThanASmallScreen", "900x700+0+0", "640x480", 0, 0, 640, 480, true},
    {"ZeroSize", "0x0", "1280x1024", 100, 100, 1, 1, true},
    {"PastTheEndOfInt", "800x600+2147483647+2147483647", "1280x1024", 480, 424, 800, 600, true},
    // Numbers of 2^32 and more, which Xlib wraps (to 200x600, 1x1 and
    // +100+100): capped, the size to the screen's, the place to the edge.
    {"WidthPastTwoToThe32", "4294967496x600", "1280x1024", 100, 100, 1280, 600, false},
    {"SizeOfTwoToThe32", "4294967296x1", "1280x1024", 100, 100, 1280, 1, false},
    {"OffsetPastTwoToThe32", "800x600+4294967396+100", "1280x1024", 480, 100, 800, 600, true},
    {"PastTheBottomRight", "+40000+40000", "1280x1024", 480, 424, 800, 600, true},
    {"TooLargeAndPastTheBottomRight", "99999x99999+99999+99999", "1280x1024", 0, 0, 1280, 1024, true},
    {"PastTheTopRight", "+40000-40000", "1280x1024", 480, 0, 800, 600, true},
    {"PastTheTopLeft", "800x600+-40000+-40000", "1280x1024", 0, 0, 800, 600, true},
    {"JustOffTheRight", "800x600+1280+0", "1280x1024", 480, 0, 800, 600, true},
    // As they always were.
    {"Sized", "700x500+0+0", "1280x1024", 0, 0, 700, 500, true},
    {"OnePixel", "1x1", "1280x1024", 100, 100, 1, 1, true},
    {"LargeOnALargeScreen", "5000x5000+0+0", "5120x5120", 0, 0, 5000, 5000, false},
    {"PartlyOffTheLeft", "700x500+-50+10", "1280x1024", -50, 10, 700, 500, false},
    {"FromTheRightPastTheLeft", "800x600-600+0", "1280x1024", -120, 0, 800, 600, false},
    {"OnePixelOnTheScreen", "800x600+1279+1023", "1280x1024", 1279, 1023, 800, 600, false},
};

void PrintTo(const placecase& c, std::ostream* os)
{
    *os << c.name;
}

class Geometry : public Placed, public ::testing::WithParamInterface<placecase> {};

// The window opens where and as large as it should, the viewer draws its
// picture into it and then sits quiet, and nothing but the key list is on
// stderr.
TEST_P(Geometry, OpensAWorkingWindow)
{
    const placecase& c = GetParam();
    ASSERT_TRUE(start_on(c.screen, {"-geometry", c.geometry})) << "-geometry " << c.geometry;
    XWindowAttributes wa;
    ASSERT_TRUE(XGetWindowAttributes(v->x.dpy, v->win, &wa));
    EXPECT_EQ(wa.x, c.x) << "-geometry " << c.geometry;
    EXPECT_EQ(wa.y, c.y) << "-geometry " << c.geometry;
    EXPECT_EQ(wa.width, c.width) << "-geometry " << c.geometry;
    EXPECT_EQ(wa.height, c.height) << "-geometry " << c.geometry;
    const long long spent = half_second();
    EXPECT_LT(spent, 5'000'000) << "-geometry " << c.geometry << ": CPU used while idle, ns";
    if (c.picture) {
        EXPECT_TRUE(same_picture(xw::grab_stable(v->x, v->win), expected("", 75, 0, c.width, c.height), c.name));
    }
    EXPECT_FALSE(xw::wait_exit(v->proc, 0)) << "-geometry " << c.geometry << ": the viewer ended, status "
                                            << v->proc.status << "; stderr: " << v->proc.errtext;
    xw::drain(v->proc);
    EXPECT_EQ(v->proc.errtext, keylist()) << "-geometry " << c.geometry;
}

INSTANTIATE_TEST_SUITE_P(Options, Geometry, ::testing::ValuesIn(placecases),
                         [](const ::testing::TestParamInfo<placecase>& i) { return i.param.name; });

#endif

// How the window is out of sight while keys come.
enum class hiding {
    moved_off,    // moved off the screen, to (3000, 3000)
    covered,      // covered completely by another window
    started_off,  // put off the screen, at (5000, 5000), by the window manager as it opens
};

struct hidecase {
    const char* name;
    hiding how;
    const char* keys;  // sent while the window cannot be seen
    // The view they lead to, as in the picture scenarios.
    const char* form;
    int tilt, azimuth;
};

const hidecase hidecases[] = {
    {"MovedOffAKey", hiding::moved_off, "Left", "", 75, 1},
    {"MovedOffABurst", hiding::moved_off, "w p Left Up Up a", "wpa", 77, 1},
    {"CoveredAKey", hiding::covered, "Left", "", 75, 1},
    {"CoveredABurst", hiding::covered, "t 1 Right*3 Down", "tg", 74, 357},
    {"StartedOff", hiding::started_off, "", "", 75, 0},
    {"StartedOffAKey", hiding::started_off, "p", "p", 75, 0},
};

void PrintTo(const hidecase& c, std::ostream* os)
{
    *os << c.name;
}

class Hidden : public Placed, public ::testing::WithParamInterface<hidecase> {};

// Nothing can be drawn while the window is out of sight: the viewer spends
// no CPU then, also with a frame pending. Once the window shows again it
// draws one frame, with every key in it.
TEST_P(Hidden, NoCpuWhileHiddenAndOneRightFrameWhenBack)
{
    const hidecase& c = GetParam();
    const xw::placement off{5000, 5000};
    ASSERT_TRUE(start_on("1024x768", {}, c.how == hiding::started_off ? &off : nullptr));
    Display* dpy = v->x.dpy;
    if (c.how == hiding::started_off) {
        XWindowAttributes wa;
        ASSERT_TRUE(XGetWindowAttributes(dpy, v->win, &wa));
        ASSERT_EQ(std::pair(wa.x, wa.y), std::pair(off.x, off.y)) << "the window did not open where it was put";
    }
    Window cover = 0;
    if (c.how == hiding::moved_off) {
        XMoveWindow(dpy, v->win, 3000, 3000);
    } else if (c.how == hiding::covered) {
        cover = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1024, 768, 0, 0, 0);
        XMapRaised(dpy, cover);
    }
    XSync(dpy, False);
    ASSERT_TRUE(xw::wait_quiet(v->x, v->proc.pid)) << "not quiet once hidden";
    frames();

    if (c.keys[0]) {
        const xw::cpu before = xw::cpu_of(v->proc.pid);
        std::string why;
        ASSERT_TRUE(xw::send_keys(v->x, c.keys, why)) << why;
        // A viewer that spins never becomes quiet: how busy it is then.
        const bool quiet = xw::wait_woken(v->x, v->proc.pid, before);
        const long long busy = half_second();
        ASSERT_TRUE(quiet) << "keys \"" << c.keys << "\" while hidden: the viewer did not become quiet; "
                           << busy << " ns of CPU in half a second";
    }
    const long long spent = half_second();
    EXPECT_LT(spent, 5'000'000) << "CPU used while hidden with a frame pending, ns";
    EXPECT_EQ(frames(), 0) << "frames drawn while hidden";

    const xw::cpu before = xw::cpu_of(v->proc.pid);
    if (cover)
        XDestroyWindow(dpy, cover);
    else
        XMoveWindow(dpy, v->win, 100, 100);
    XSync(dpy, False);
    ASSERT_TRUE(xw::wait_woken(v->x, v->proc.pid, before)) << "no frame once the window showed again";
    EXPECT_EQ(frames(), 1) << "frames drawn when the window showed again";
    EXPECT_TRUE(same_picture(xw::grab_stable(v->x, v->win), expected(c.form, c.tilt, c.azimuth), c.name))
        << "keys \"" << c.keys << "\" while hidden";
    EXPECT_LT(half_second(), 5'000'000) << "CPU used once shown again, ns";
}

INSTANTIATE_TEST_SUITE_P(Windows, Hidden, ::testing::ValuesIn(hidecases),
                         [](const ::testing::TestParamInfo<hidecase>& i) { return i.param.name; });

#ifndef HSLVIEW_WINE_EXE
// softgl's kept font table is freeglut's font, glyph by glyph.
TEST_F(Viewer, KeptFontIsFreeglutsFont)
{
    static softgl::glyph f[256];
    ASSERT_TRUE(capture(f));
    for (int c = 0; c < 256; ++c) {
        const softgl::glyph& kept = softgl::font9x15[c];
        EXPECT_EQ(+kept.advance, +f[c].advance) << "advance of byte " << c << " (make font writes the table anew)";
        for (int r = 0; r < softgl::glyph_rows; ++r)
            EXPECT_EQ(kept.rows[r], f[c].rows[r])
                << "byte " << c << ", row " << r - softgl::glyph_ascent << " from the raster row"
                << " (make font writes the table anew)";
    }
}

#endif

}  // namespace

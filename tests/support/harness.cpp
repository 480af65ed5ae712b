// Helpers for tests that drive the program through the stand-in.
#include "harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/display.h"
#include "app/program.h"
#include "app/window.h"
#include "png.h"

// The file is read on the first call only, and later calls return the same string; a read error is
// thus reported once, in the test that asked first.
const std::string& keylist()
{
    static const std::string text = [] {
        std::ifstream in(HSLVIEW_KEYLIST, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        if (!in)
            ADD_FAILURE() << "cannot read the key list " << HSLVIEW_KEYLIST;
        return all.str();
    }();
    return text;
}

void default_view()
{
    set_view("", 75, 0);
}

// The flags depend on which letters occur, not on their order, and other letters are ignored. The
// angles go in through set_tilt and set_azimuth rather than as plain fields, because the view
// caches values derived from them.
view make_view(const std::string& form, int tilt, int azimuth)
{
    const auto has = [&](char c) { return form.find(c) != std::string::npos; };
    view v;
    v.surface = !has('w');
    v.prism = has('p');
    v.tree = has('t');
    v.axes = has('a');
    v.gamma = has('g');
    set_tilt(v, tilt);
    set_azimuth(v, azimuth);
    return v;
}

void set_view(const std::string& form, int tilt, int azimuth)
{
    the_program.v = make_view(form, tilt, azimuth);
}

view& program_view()
{
    return the_program.v;
}

// Worked out afresh from the current view and picture, so a projection taken before set_view or
// use_picture does not follow the change.
projection view_projection()
{
    return projection_of(the_program.v, the_program.p);
}

density frame_density()
{
    return density_of(the_program.v, the_program.p);
}

void use_picture(int width, int height)
{
    fit_program(the_program, width, height);
    standin::set_size(width, height);
}

// Cells run down each column in turn, so pixel (2, 5) of a picture 600 high is cell 1205. The
// colour pictures run along rows instead, y * width + x.
std::vector<float> depth_cells()
{
    const depth_buffer& z = the_program.z;
    std::vector<float> cells;
    for (int x = 0; x < z.width(); ++x)
        for (int y = 0; y < z.height(); ++y)
            cells.push_back(z.depth(x, y));
    return cells;
}

std::vector<std::uint32_t> tag_cells()
{
    const depth_buffer& z = the_program.z;
    std::vector<std::uint32_t> cells;
    for (int x = 0; x < z.width(); ++x)
        for (int y = 0; y < z.height(); ++y)
            cells.push_back(z.tag(x, y));
    return cells;
}

std::string start_program(int* argc, char** argv, geometry_reader read)
{
    standin::reset();
    testing::internal::CaptureStderr();
    bool entered = false;
    try {
        run(argc, argv, read);
    } catch (const standin::main_loop_entered&) {
        entered = true;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(entered) << "start-up did not reach the main loop";
    return err;
}

std::string start_program()
{
    // The name is a writable array and the list ends in a null pointer, as a real command line
    // does; argc is set anew for each call.
    static char name[] = "hslview";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    return start_program(&argc, argv);
}

// The multiplication comes before the division, and the shortened pi leaves cosdeg(90) near 1.8e-9
// rather than 0. Changing either can alter the last bits.
double cosdeg(int deg) { return std::cos(deg * 3.14159265 / 180); }
double sindeg(int deg) { return std::sin(deg * 3.14159265 / 180); }

void draw_frame()
{
    standin::reset();
    display();
    standin::expect_closed("the end of the frame");
}

std::string artifact_path(const std::string& name)
{
    // The variable is read at each call, so a test can redirect its pictures with setenv. Unset
    // and empty both give the bare name.
    const char* dir = std::getenv("HSLVIEW_ARTIFACTS");
    return (dir && *dir ? std::string(dir) + "/" : std::string()) + name;
}

namespace {

// same_picture, and the number of differing pixels.
::testing::AssertionResult compare(const standin::rgb8* observed, const standin::rgb8* expected, int width,
                                   int height, const std::string& name, int& diffs)
{
    using standin::rgb8;
    const int n = width * height;
    diffs = 0;
    int first = 0;
    // The post-increment is reached only at a differing pixel, so first is set once, at the lowest
    // index.
    for (int i = 0; i < n; ++i)
        if (observed[i] != expected[i] && diffs++ == 0)
            first = i;
    if (diffs == 0)
        return ::testing::AssertionSuccess();
    std::vector<rgb8> diff(expected, expected + n);
    // Dimmed channels reach at most 255 / 4 = 63, so full red stands out even over a red picture.
    for (int i = 0; i < n; ++i)
        diff[i] = observed[i] != expected[i]
                      ? rgb8{255, 0, 0}
                      : rgb8{static_cast<std::uint8_t>(expected[i].r / 4), static_cast<std::uint8_t>(expected[i].g / 4),
                             static_cast<std::uint8_t>(expected[i].b / 4)};
    const std::string e = artifact_path(name + "-expected.png");
    const std::string o = artifact_path(name + "-observed.png");
    const std::string d = artifact_path(name + "-diff.png");
    write_png(e, &expected[0].r, width, height);
    write_png(o, &observed[0].r, width, height);
    write_png(d, &diff[0].r, width, height);
    // Index 479998 in a picture 800 wide is pixel (798, 599). The unary plus below turns each byte
    // into an int, which prints as a number and not as a character.
    const rgb8 a = expected[first], b = observed[first];
    return ::testing::AssertionFailure()
           << name << ": " << diffs << " pixels differ; first at (" << first % width << ", " << first / width
           << ") expected (" << +a.r << ", " << +a.g << ", " << +a.b << ") observed (" << +b.r << ", " << +b.g
           << ", " << +b.b << ")\n  pictures: " << e << "\n            " << o << "\n            " << d;
}

}  // namespace

::testing::AssertionResult same_picture(const standin::rgb8* observed, const standin::rgb8* expected, int width,
                                        int height, const std::string& name)
{
    int diffs;
    return compare(observed, expected, width, height, name, diffs);
}

int compare_picture(const standin::rgb8* expected, const std::string& name)
{
    int diffs;
    // The expectation is not fatal, so the count is returned after a failure too.
    EXPECT_TRUE(compare(standin::image(), expected, standin::width, standin::height, name, diffs));
    return diffs;
}

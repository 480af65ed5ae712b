// Helpers for tests that drive the program through the stand-in.
#include "harness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/view.h"
#include "app/window.h"
#include "png.h"
#include "solid/frame.h"

void default_view()
{
    set_view("", 75, 0);
}

void set_view(const std::string& form, int tilt, int azimuth)
{
    const auto has = [&](char c) { return form.find(c) != std::string::npos ? 1 : 0; };
    r0 = 0.5;
    surface = has('w') ? 0 : 1;
    prism = has('p');
    tree = has('t');
    axis = has('a');
    gammacorr = has('g');
    set_tilt(tilt);
    set_azimuth(azimuth);
}

std::string start_program()
{
    static char name[] = "hslview";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    testing::internal::CaptureStderr();
    try {
        run(&argc, argv);
    } catch (const standin::main_loop_entered&) {
    }
    return testing::internal::GetCapturedStderr();
}

void draw_frame()
{
    standin::reset();
    display();
    standin::expect_closed("the end of the frame");
}

std::string artifact_path(const std::string& name)
{
    const char* dir = std::getenv("HSLVIEW_ARTIFACTS");
    return (dir && *dir ? std::string(dir) + "/" : std::string()) + name;
}

int compare_picture(const standin::rgb8* expected, const std::string& name)
{
    using standin::height;
    using standin::width;
    const standin::rgb8* got = standin::image();
    int diffs = 0, first = -1;
    for (int i = 0; i < width * height; ++i)
        if (got[i] != expected[i] && diffs++ == 0)
            first = i;
    if (diffs == 0)
        return 0;
    const std::string e = artifact_path(name + "-expected.png");
    const std::string g = artifact_path(name + "-observed.png");
    write_png(e, &expected[0].r, width, height);
    write_png(g, &got[0].r, width, height);
    const standin::rgb8 a = expected[first], b = got[first];
    ADD_FAILURE() << name << ": " << diffs << " pixels differ; first at (" << first % width << ", "
                  << first / width << ") expected (" << +a.r << ", " << +a.g << ", " << +a.b
                  << ") observed (" << +b.r << ", " << +b.g << ", " << +b.b << "); pictures in "
                  << e << " and " << g;
    return diffs;
}

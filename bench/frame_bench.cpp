// CPU cost of one frame, GL calls going nowhere: each form of the solid at
// the start view, linear and with the gamma curve, as the program draws it
// and as the plain procedure does (every passing sample handed to GL); and
// the start view and the heaviest form with the picture fitted into the
// web page's larger canvases.
#include <benchmark/benchmark.h>

#include "frame/view.h"
#include "plain.h"
#include "app/display.h"
#include "frame/picture.h"
#include "app/program.h"

namespace {

struct form {
    const char* name;
    int surface, prism, tree;
};

constexpr form forms[] = {
    {"surface_pyramid_solid", 1, 0, 0}, {"surface_prism_solid", 1, 1, 0},
    {"surface_pyramid_tree", 1, 0, 1},  {"surface_prism_tree", 1, 1, 1},
    {"wire_pyramid_solid", 0, 0, 0},    {"wire_prism_solid", 0, 1, 0},
    {"wire_pyramid_tree", 0, 0, 1},     {"wire_prism_tree", 0, 1, 1},
};

void frame(benchmark::State& state, const form& f, int gamma, int each)
{
    view& v = the_program.v;
    v = start_view();
    v.surface = f.surface != 0;
    v.prism = f.prism != 0;
    v.tree = f.tree != 0;
    v.gamma = gamma != 0;
    for (auto _ : state) {
        if (each)
            display_plain(plot_sample);
        else
            display();
    }
}

// The frame of a form at the start view, the window's picture fitted into
// width x height as the web page draws it, the program's way.
void fitted(benchmark::State& state, const form& f, int width, int height)
{
    program& app = the_program;
    app.p = fitted_picture(width, height);
    app.z = depth_buffer(width, height);
    app.t.width = width;
    app.t.height = height;
    view& v = app.v;
    v = start_view();
    v.surface = f.surface != 0;
    v.prism = f.prism != 0;
    v.tree = f.tree != 0;
    for (auto _ : state)
        display();
    app.p = window_picture;
    app.z = depth_buffer(window_picture.width, window_picture.height);
    app.t.width = window_picture.width;
    app.t.height = window_picture.height;
}

constexpr struct {
    int width, height;
} sizes[] = {{800, 600}, {1600, 1200}, {1920, 1080}, {2880, 1800}};

const int registered = [] {
    for (const auto& size : sizes)
        for (const form& f : {forms[0], forms[1]}) {
            const std::string name = std::string("fitted/") + std::to_string(size.width) + "x" +
                                     std::to_string(size.height) + "/" + f.name;
            benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) {
                fitted(s, f, size.width, size.height);
            })->Unit(benchmark::kMillisecond);
        }
    for (const form& f : forms)
        for (int gamma : {0, 1})
            for (int each : {0, 1}) {
                const std::string name = std::string("frame/") + f.name + (gamma ? "/gamma" : "/linear") +
                                         (each ? "/each_sample" : "/program");
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) { frame(s, f, gamma, each); })
                    ->Unit(benchmark::kMillisecond);
            }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();

// CPU cost of one frame, GL calls going nowhere: each form of the solid at
// the start view, linear and with the gamma curve, as the program draws it
// and as the plain procedure does (every passing sample handed to GL).
#include <benchmark/benchmark.h>

#include "app/view.h"
#include "plain.h"
#include "app/display.h"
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

const int registered = [] {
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

// Real frame time: the display callback from its first call to a finished
// glFinish, in a real window on a real X server with the system's OpenGL.
// The heaviest frame (Surface, Prism, Solid) and the default frame (Surface,
// Pyramid, Solid), each as the program draws it and as the plain procedure
// does (every passing sample handed to GL), as medians of repeated frames.
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/view.h"
#include "app/window.h"
#include "plain.h"
#include "solid/frame.h"

namespace {

void frame(benchmark::State& state, int prism_on, int each)
{
    surface = 1;
    prism = prism_on;
    tree = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (each)
            display_plain(plot_sample);
        else
            display();
        glFinish();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

void bench(const char* name, int prism_on, int each)
{
    benchmark::RegisterBenchmark(name, [=](benchmark::State& s) { frame(s, prism_on, each); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);

    // The program's own start-up, up to the main loop.
    start(&argc, argv);
    // Let the window appear and take its first reshape and frame.
    for (int i = 0; i < 20; ++i)
        glutMainLoopEvent();
    resize(800, 600);

    bench("window/heaviest_surface_prism_solid/program", 1, 0);
    bench("window/heaviest_surface_prism_solid/each_sample", 1, 1);
    bench("window/default_surface_pyramid_solid/program", 0, 0);
    bench("window/default_surface_pyramid_solid/each_sample", 0, 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

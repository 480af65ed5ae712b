// The web page's frame built natively: the program's start-up and frame
// drawn through softgl into its picture, as the page's module draws it,
// for the start view and the heaviest form (Surface, Prism, Solid) at the
// page's sizes, so that the page's module frame can be set beside the
// same code compiled for this processor.
#include <benchmark/benchmark.h>

#include <string>

#include "app/program.h"
#include "app/window.h"
#include "softgl/softgl.h"

namespace {

void started()
{
    static const bool once = [] {
        static char name[] = "hslview";
        static char* args[] = {name, nullptr};
        static int n = 1;
        start(&n, args);
        softgl::registered().reshape(softgl::width, softgl::height);
        return true;
    }();
    (void)once;
}

void frame(benchmark::State& state, int width, int height, bool prism)
{
    started();
    fit_program(the_program, width, height);
    softgl::set_size(width, height);
    the_program.v.prism = prism;
    for (auto _ : state)
        softgl::registered().display();
}

constexpr struct {
    int width, height;
} sizes[] = {{800, 600}, {1600, 1200}, {1920, 1080}, {2880, 1800}};

const int registered = [] {
    for (const auto& size : sizes)
        for (const bool prism : {false, true}) {
            const std::string name = "module/" + std::to_string(size.width) + "x" + std::to_string(size.height) +
                                     (prism ? "/surface_prism_solid" : "/surface_pyramid_solid");
            benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) {
                frame(s, size.width, size.height, prism);
            })->Unit(benchmark::kMillisecond);
        }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();

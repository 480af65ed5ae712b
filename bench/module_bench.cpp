// The web page's module built natively: the page's own side of the module
// (web/main.cpp: its start-up, keys and frames, each frame drawn straight
// into the module's picture with its record) over the same library, as the
// page calls it, for the start view and the heaviest form (Surface, Prism,
// Solid) at the page's sizes, so that the page's module frame can be set
// beside the same code compiled for this processor. Each frame is what the
// page times as its module frame: a turn by the arrow keys, left and right
// in turn, and then web_frame, the idle callback and the display.
#include <benchmark/benchmark.h>

#include <string>

#include "web/abi.h"

// The module's exports (web/main.cpp).
extern "C" {
const abi::constants* web_constants();
void web_start();
void web_key(int code);
void web_special(int code);
int web_frame();
int web_resize(int width, int height);
const abi::view_record* web_view();
}

namespace {

void started()
{
    static const bool once = [] {
        web_start();
        web_frame();
        return true;
    }();
    (void)once;
}

void frame(benchmark::State& state, int width, int height, bool prism)
{
    started();
    web_resize(width, height);
    if ((web_view()->prism != 0) != prism)
        web_key('p');
    web_frame();
    const abi::constants& k = *web_constants();
    int i = 0;
    for (auto _ : state) {
        web_special(++i % 2 ? k.key_left : k.key_right);
        benchmark::DoNotOptimize(web_frame());
    }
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

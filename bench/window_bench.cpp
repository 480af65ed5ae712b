// Real frame time: the display callback from its first call to a finished
// glFinish, in a real window on a real X server with the system's OpenGL.
// The heaviest frame (Surface, Prism, Solid) and the default frame (Surface,
// Pyramid, Solid), each as the program draws it and as the plain procedure
// does (every passing sample handed to GL), as medians of repeated frames.
//
// Given the frames' recorded GL calls (gl_record), also their replay: the
// same calls with the same arguments handed to the same GL, and nothing
// else, then glFinish. That is what the frame costs GL alone, the floor
// that the program's own work adds to.
//   window_bench [--replay=DIR] [benchmark options]
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/view.h"
#include "app/window.h"
#include "glcalls.h"
#include "plain.h"
#include "app/display.h"
#include "app/program.h"

namespace {

std::vector<glcall> read_calls(const std::string& path)
{
    std::vector<glcall> calls;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return calls;
    glcall c;
    while (std::fread(&c, sizeof c, 1, f) == 1)
        calls.push_back(c);
    std::fclose(f);
    return calls;
}

void replay(const std::vector<glcall>& calls)
{
    for (const glcall& c : calls)
        switch (c.op) {
        case op_clear:
            glClear(c.u);
            break;
        case op_point_size:
            glPointSize(c.f[0]);
            break;
        case op_begin:
            glBegin(c.u);
            break;
        case op_end:
            glEnd();
            break;
        case op_colour:
            glColor4f(c.f[0], c.f[1], c.f[2], c.f[3]);
            break;
        case op_vertex:
            glVertex2i(c.i[0], c.i[1]);
            break;
        case op_raster_pos:
            glRasterPos2i(c.i[0], c.i[1]);
            break;
        case op_flush:
            glFlush();
            break;
        case op_character:
            glutBitmapCharacter(GLUT_BITMAP_9_BY_15, c.i[0]);
            break;
        }
}

void replayed(benchmark::State& state, const std::vector<glcall>& calls)
{
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        replay(calls);
        glFinish();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

void frame(benchmark::State& state, int prism_on, int each)
{
    view& v = the_program.v;
    v.surface = true;
    v.prism = prism_on != 0;
    v.tree = false;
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

void repeated(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

void bench(const char* name, int prism_on, int each)
{
    repeated(benchmark::RegisterBenchmark(name, [=](benchmark::State& s) { frame(s, prism_on, each); }));
}

// The recorded calls of each view, read once before the runs.
std::vector<glcall> recorded[2];

void bench_replay(const char* name, const std::string& path, int k)
{
    recorded[k] = read_calls(path);
    if (recorded[k].empty()) {
        std::fprintf(stderr, "window_bench: no recorded calls in %s\n", path.c_str());
        return;
    }
    repeated(benchmark::RegisterBenchmark(name, [k](benchmark::State& s) { replayed(s, recorded[k]); }));
}

}  // namespace

int main(int argc, char** argv)
{
    std::string dir;
    if (argc > 1 && std::strncmp(argv[1], "--replay=", 9) == 0) {
        dir = argv[1] + 9;
        argv[1] = argv[0];
        --argc, ++argv;
    }
    benchmark::Initialize(&argc, argv);

    // The program's own start-up, up to the main loop.
    start(&argc, argv);
    // Let the window appear and take its first reshape and frame.
    for (int i = 0; i < 20; ++i)
        glutMainLoopEvent();
    resize(800, 600);

    bench("window/heaviest_surface_prism_solid/program", 1, 0);
    bench("window/heaviest_surface_prism_solid/each_sample", 1, 1);
    if (!dir.empty())
        bench_replay("window/heaviest_surface_prism_solid/replay", dir + "/heaviest.gl", 0);
    bench("window/default_surface_pyramid_solid/program", 0, 0);
    bench("window/default_surface_pyramid_solid/each_sample", 0, 1);
    if (!dir.empty())
        bench_replay("window/default_surface_pyramid_solid/replay", dir + "/start.gl", 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// Records the GL calls of one frame of each benchmarked view, as the
// program makes them, into a file per view: the library drawn through
// softgl, whose hooks see every call with its arguments.
//   gl_record DIR     writes DIR/heaviest.gl and DIR/start.gl
#include <cstdio>
#include <string>
#include <vector>

#include "frame/view.h"
#include "app/window.h"
#include "glcalls.h"
#include "softgl/softgl.h"
#include "app/display.h"
#include "app/program.h"

namespace {

std::vector<glcall> calls;

void add(glop op) { calls.push_back(glcall{op, {}}); }

void on_clear(unsigned mask)
{
    add(op_clear);
    calls.back().u = mask;
}

void on_point_size(float size)
{
    add(op_point_size);
    calls.back().f[0] = size;
}

void on_begin(unsigned mode)
{
    add(op_begin);
    calls.back().u = mode;
}

void on_end() { add(op_end); }

void on_colour(float r, float g, float b, float a)
{
    add(op_colour);
    glcall& c = calls.back();
    c.f[0] = r, c.f[1] = g, c.f[2] = b, c.f[3] = a;
}

void on_vertex(int x, int y)
{
    add(op_vertex);
    calls.back().i[0] = x, calls.back().i[1] = y;
}

void on_raster_pos(int x, int y)
{
    add(op_raster_pos);
    calls.back().i[0] = x, calls.back().i[1] = y;
}

void on_flush() { add(op_flush); }

void on_character(void*, int character)
{
    add(op_character);
    calls.back().i[0] = character;
}

softgl::observer recorder()
{
    softgl::observer o{};
    o.glClear = on_clear;
    o.glPointSize = on_point_size;
    o.glBegin = on_begin;
    o.glEnd = on_end;
    o.glColor4f = on_colour;
    o.glVertex2i = on_vertex;
    o.glRasterPos2i = on_raster_pos;
    o.glFlush = on_flush;
    o.glutBitmapCharacter = on_character;
    return o;
}

// One frame of the view as display draws it, its calls written to path.
bool record(const std::string& path, int prism_on)
{
    view& v = the_program.v;
    v.surface = true;
    v.prism = prism_on != 0;
    v.tree = false;
    calls.clear();
    const softgl::observer o = recorder();
    softgl::observe(&o);
    display();
    softgl::observe(nullptr);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(calls.data(), sizeof(glcall), calls.size(), f) == calls.size();
    return std::fclose(f) == 0 && written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gl_record DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // The program's own start-up, with the window's first reshape.
    int gargc = 1;
    start(&gargc, argv);
    resize(800, 600);
    for (const auto& [name, prism_on] : {std::pair{"heaviest", 1}, std::pair{"start", 0}})
        if (!record(dir + "/" + name + ".gl", prism_on)) {
            std::fprintf(stderr, "gl_record: cannot write %s/%s.gl\n", dir.c_str(), name);
            return 1;
        }
    return 0;
}

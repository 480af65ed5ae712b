// The program's one state.
#include "app/program.h"

// Keeps one shared state whose picture, depth buffer and target fit_program brings to the same
// size.
program the_program;

void fit_program(program& app, int width, int height)
{
    app.p = fitted_picture(width, height, !app.v.text);
    if (app.z.width() != width || app.z.height() != height)
        app.z = depth_buffer(width, height);
    app.t.width = width;
    app.t.height = height;
}

// The program's state: the view its keys change, the picture it draws, the
// depth buffer its frames use, the target their points go to and the record
// of the last frame, if one is kept. There is
// one, the_program; the GLUT callbacks work on it, and everything they call
// is handed what it needs of it.
#pragma once

#include "frame/picture.h"
#include "frame/view.h"
#include "raster/target.h"
#include "raster/zbuf.h"

class frame_record;

struct program {
    view v = start_view();
    picture p = window_picture;
    depth_buffer z{window_picture.width, window_picture.height};
    // The desktop's target keeps no record.
    target t{window_picture.width, window_picture.height};
    // The record each frame starts, whose cells the target notes its points
    // in; null: none (the desktop).
    frame_record* record = nullptr;
};

extern program the_program;

// Makes app draw its frames at width x height from the next on: the
// window's picture fitted into that size (the solid centred while the
// view's text is off), the depth buffer made anew for a
// new size, and the target as large. What the points land in (GL's image)
// is the caller's to size.
void fit_program(program& app, int width, int height);

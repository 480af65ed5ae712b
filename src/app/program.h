// The program's state: the view its keys change, the picture it draws, the
// depth buffer its frames use and the target their points go to. There is
// one, the_program; the GLUT callbacks work on it, and everything they call
// is handed what it needs of it.
#pragma once

#include "app/picture.h"
#include "app/view.h"
#include "raster/target.h"
#include "raster/zbuf.h"

struct program {
    view v = start_view();
    picture p = window_picture;
    depth_buffer z{window_picture.width, window_picture.height};
    // The desktop's target keeps no record.
    target t{window_picture.width, window_picture.height};
};

extern program the_program;

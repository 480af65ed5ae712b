// A frame's GL calls as a flat list, as the recorder writes them to a file
// and the window benchmark reads them back to replay them through the real
// libGL.
#pragma once

#include <cstdint>

// The calls a frame makes. glutBitmapCharacter always draws with the 9x15
// font; glutIdleFunc, which a frame also calls, is no GL call and is left
// out.
enum glop : std::uint32_t {
    op_clear,        // u: the mask
    op_point_size,   // f[0]
    op_begin,        // u: the mode
    op_end,
    op_colour,       // f[0..3]
    op_vertex,       // i[0], i[1]
    op_raster_pos,   // i[0], i[1]
    op_flush,
    op_character,    // i[0]: the character
};

struct glcall {
    glop op;
    union {
        float f[4];
        std::int32_t i[4];
        std::uint32_t u;
    };
};

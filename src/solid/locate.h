// Where a colour lies in a frame: its pixel and depth, whether the view
// draws its place, and whether it is in view there, hidden behind something
// drawn in front of it, or inside the solid. The rings, the image's dots and
// the hue names of the web page all ask this one rule.
#pragma once

#include <cstdint>

#include "frame/frame.h"
#include "raster/zbuf.h"

// How a colour is seen in a frame.
enum class sight {
    in_view,  // nothing drawn lies in front of it
    hidden,   // something drawn lies in front of it, apart from it
    inside,   // inside the solid, on none of the parts the view draws
};

struct located {
    int x, y;      // its pixel (may lie off the picture)
    double depth;  // its depth, greater nearer the viewer
    bool drawn;    // whether the view draws its place (placing_of)
    sight seen;
};

// Where the colour of hue h degrees, saturation s and lightness l (both in
// [0, 1]) lies in frame f, just drawn into z with record (what drew each
// pixel, rows top first, as the frame's target noted it; null: not kept).
// Its place is colour_point's. A colour inside the solid is inside; one on
// a drawn part or in a part a cut took away is hidden where the pixel's
// winner lies nearer than it (by more than narrowing a depth to float moves
// it) and more than 3 pixels apart from it in the model, else in view: the
// samples of its own patch that fall on its pixel lie nearer by up to a
// pixel's slope. A pixel off the picture hides nothing. The winner is a
// sample of the solid by its tag, or else a point of the lightness axis by
// the record, what the frame stores in z besides the solid.
located locate(const frame& f, const depth_buffer& z, const std::uint32_t* record, double h, double s, double l);

// The colour's pixel, depth and placing in frame f alone: inside where
// locate finds it inside, else in view, with no depth buffer looked into.
located locate_place(const frame& f, double h, double s, double l);

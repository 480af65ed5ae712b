// The frame's record: what drew each pixel of the last frame, the frame it
// was drawn from, and what any pixel of it shows or where any colour lies
// in it. The web page keeps one; the desktop program none.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/frame.h"
#include "raster/zbuf.h"
#include "solid/locate.h"

// What a pixel of the recorded frame shows.
struct pixel_shown {
    enum kind { outside = -1, background, text, spoke, label, axis, solid };
    kind what;
    // A spoke's hue corner (0 red .. 5 magenta), an axis point's w, or the
    // solid's part (shell, page, cap, section, hue page: solid/sweep.h).
    int index;
    // The solid's sample: its patch, half (0 upper, 1 lower), s and t.
    int patch, half;
    double s, t;
    // The HSL colour of the solid's sample or the axis point: hue in
    // degrees, saturation and lightness in [0, 1].
    double hue, sat, light;
};

class frame_record {
public:
    // A record with cells for a picture of width x height.
    frame_record(int width, int height);

    // Starts the record of frame f: the cells as many as its picture has
    // pixels, grown only past the most so far (the one allocation), and f
    // kept as the frame they are of. Returns the cells, rows top first, for
    // the frame's target, which notes each point's code there.
    std::uint32_t* start(const frame& f);

    // The frame recorded last.
    const frame& shown() const { return shown_; }

    // Notes pixel (x, y) of the picture as text: each glyph pixel as the
    // text's drawing paints it (softgl::on_glyph_pixel's form).
    static void note_text(void* record, int x, int y);

    // Whether z still holds the recorded frame: not once the picture's size
    // has changed and the next frame is not drawn yet.
    bool current(const depth_buffer& z) const;

    // What pixel (x, y) of the recorded frame shows; outside where it lies
    // off the picture or z no longer holds the frame.
    pixel_shown pixel(const depth_buffer& z, int x, int y) const;

    // Where the colour (h, s, l) lies in the recorded frame (locate); where
    // z no longer holds the frame, hidden unless inside.
    located place(const depth_buffer& z, double h, double s, double l) const;

private:
    std::vector<std::uint32_t> cells_;
    frame shown_;
};

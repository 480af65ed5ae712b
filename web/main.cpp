// The web page's side of the module: start-up, keys and frames for the
// page's script, which plays GLUT's main loop, the picture as RGBA for its
// canvas, and the page's questions to the library, each answered in one of
// the records of abi.h. The library runs on softgl's GLUT, drawing each
// frame straight into the module's picture; this file only hands values
// across.
#include <GL/glut.h>

#include <cstdint>
#include <vector>

#include "app/controls.h"
#include "app/program.h"
#include "app/record.h"
#include "app/redraw.h"
#include "app/window.h"
#include "softgl/softgl.h"
#include "solid/solid.h"
#include "web/abi.h"

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// The most colours web_place_dots places at once.
constexpr int max_dots = 65536;

constexpr abi::constants constants{window_picture.width,
                                   window_picture.height,
                                   start_tilt,
                                   start_azimuth,
                                   max_tilt,
                                   max_azimuth,
                                   max_side,
                                   GLUT_KEY_LEFT,
                                   GLUT_KEY_UP,
                                   GLUT_KEY_RIGHT,
                                   GLUT_KEY_DOWN,
                                   27,
                                   max_dots,
                                   max_outline,
                                   max_fit};

// The module's own state beside the program's: the command line GLUT keeps,
// the record of the last frame, the sizes the page asked for, and the
// buffers the page reads and writes: the picture, which the frames are
// drawn straight into, the records and the dots.
struct module_side {
    char name[8] = "hslview";
    char* argv[2] = {name, nullptr};
    int argc = 1;
    frame_record record{window_picture.width, window_picture.height};
    picture_sizes sizes;
    // The picture as the canvas takes it: 4 bytes a pixel, alpha opaque.
    std::vector<std::uint32_t> rgba =
        std::vector<std::uint32_t>(static_cast<std::size_t>(window_picture.width) * window_picture.height);
    abi::view_record view;
    abi::pixel_record pixel;
    abi::place_record place;
    abi::corner_out outline[max_outline];
    abi::dot_in dots_in[max_dots];
    abi::dot_out dots_out[max_dots];
    abi::dot_depth dots_depth[max_dots];
};

module_side the_module;

abi::place_record place_record(const located& p)
{
    return {p.x, p.y, p.depth, p.drawn, static_cast<std::int32_t>(p.seen)};
}

// The frame's text drawn into the picture, as softgl draws bitmaps.
void paint_text(const target& t, int x, int y, int scale, const char* line)
{
    softgl::paint_text(t.picture, t.width, t.height, x, y, line, scale, t.ink);
}

// After a change of the size drawn at: the picture as large.
void sized(bool changed)
{
    if (!changed)
        return;
    const picture& p = the_program.p;
    const std::size_t n = static_cast<std::size_t>(p.width) * p.height;
    if (n > the_module.rgba.size())
        the_module.rgba.resize(n);
    the_program.t.picture = the_module.rgba.data();
}

}  // namespace

// The constants the page reads once; returns where they are.
EXPORT(web_constants) const abi::constants* web_constants()
{
    return &constants;
}

// The program's start-up up to the main loop, as "hslview" without
// arguments; the key list goes to the console. GLUT then reshapes the new
// window before its first frame, and so does this.
EXPORT(web_start) void web_start()
{
    start(&the_module.argc, the_module.argv);
    the_program.record = &the_module.record;
    softgl::on_glyph_pixel(frame_record::note_text, &the_module.record);
    target& t = the_program.t;
    t.picture = the_module.rgba.data();
    const int grey = gl_level(background_grey);
    t.background = rgba_word(grey, grey, grey);
    t.text = paint_text;
    if (softgl::registered().reshape)
        softgl::registered().reshape(softgl::width, softgl::height);
}

// A character key and a GLUT special key, as GLUT hands them over; the
// mouse position is not known to the page and does not matter.
EXPORT(web_key) void web_key(int code)
{
    if (softgl::registered().keyboard)
        softgl::registered().keyboard(static_cast<unsigned char>(code), 0, 0);
}

EXPORT(web_special) void web_special(int code)
{
    if (softgl::registered().special)
        softgl::registered().special(code, 0, 0);
}

// Whether the idle callback is registered, that is a frame pending.
EXPORT(web_pending) int web_pending()
{
    return softgl::registered().idle != nullptr;
}

// What GLUT's main loop does once nothing else is waiting: the idle
// callback, and the display callback if a redisplay was asked for, once
// however often it was. Returns whether a frame was drawn.
EXPORT(web_frame) int web_frame()
{
    const softgl::callbacks& cb = softgl::registered();
    const int asked = softgl::redisplays();
    if (cb.idle)
        cb.idle();
    if (softgl::redisplays() == asked || !cb.display)
        return 0;
    cb.display();
    return 1;
}

// The picture in RGBA, rows top first, as the frames draw it (bytes in
// memory order R, G, B, A: the module's memory is little-endian); returns
// where it is.
EXPORT(web_rgba) const std::uint8_t* web_rgba()
{
    return reinterpret_cast<const std::uint8_t*>(the_module.rgba.data());
}

// Draws the picture at width x height pixels from now on, each limited to
// 1..max_side, and asks for a frame; returns the size taken as width * 65536
// + height. At 800x600 the picture is the desktop's. The buffers the frames
// use are made anew only for a new size.
EXPORT(web_resize) int web_resize(int width, int height)
{
    picture_sizes& s = the_module.sizes;
    sized(s.resize(the_program, width, height));
    return s.asked_width() * 65536 + s.asked_height();
}

// Drafts on: the next frames are the window's 800x600 picture, whatever the
// size asked for; off: back to that size. Either asks for a frame when the
// size changes.
EXPORT(web_draft) void web_draft(int on)
{
    sized(the_module.sizes.draft(the_program, on != 0));
}

// The size of the picture the last frames are drawn at, as web_resize
// returns it.
EXPORT(web_size) int web_size()
{
    return the_program.p.width * 65536 + the_program.p.height;
}

// The view as it is now; returns where its record is.
EXPORT(web_view) const abi::view_record* web_view()
{
    const view& v = the_program.v;
    the_module.view = {v.surface, v.prism, v.tree, v.axes, v.gamma, v.tilt, v.azimuth, v.slice, v.hue_page, v.text,
                       static_cast<std::int32_t>(v.lens)};
    return &the_module.view;
}

// The page's cuts (set_cuts): returns whether the view changed.
EXPORT(web_cut) int web_cut(int slice, int hue)
{
    return set_cuts(the_program, slice, hue);
}

// The page's views (set_angles): the tilt and the azimuth at once, -1 for
// either kept; returns whether the view changed.
EXPORT(web_angles) int web_angles(int tilt, int azimuth)
{
    return set_angles(the_program, tilt, azimuth);
}

// The overlay text on (1) or off (0), the solid centred without it
// (set_text): returns whether that changed.
EXPORT(web_text) int web_text(int on)
{
    return set_text(the_program, on != 0);
}

// The lens on the solid's drawn colours, as set_lens takes it: returns
// whether the view changed.
EXPORT(web_lens) int web_lens(int which)
{
    return set_lens(the_program, which);
}

// The sRGB colour rgb (0xRRGGBB) as lens which shows it (lens_colour), for
// what the page draws over the picture in the solid's colours.
EXPORT(web_lens_colour) int web_lens_colour(int which, int rgb)
{
    int r = rgb >> 16 & 0xff, g = rgb >> 8 & 0xff, b = rgb & 0xff;
    lens_colour(which, &r, &g, &b);
    return r << 16 | g << 8 | b;
}

// What pixel (x, y) of the last frame shows; returns where its record is.
EXPORT(web_pixel) const abi::pixel_record* web_pixel(int x, int y)
{
    const pixel_shown p = the_module.record.pixel(the_program.z, x, y);
    abi::pixel_record& r = the_module.pixel;
    r = {p.what, p.index, p.patch, p.half, p.s, p.t, p.hue, p.sat, p.light, 0, 0, 0, 0};
    if (p.what != pixel_shown::outside) {
        const std::uint32_t c = the_module.rgba[static_cast<std::size_t>(y) * the_module.record.shown().p.width + x];
        r.r = static_cast<std::int32_t>(c & 0xff);
        r.g = static_cast<std::int32_t>(c >> 8 & 0xff);
        r.b = static_cast<std::int32_t>(c >> 16 & 0xff);
    }
    return &r;
}

// Where the colour of hue h (degrees), saturation s and lightness l (both
// in [0, 1]) lies in the last frame (frame_record::place); returns where
// its record is.
EXPORT(web_place) const abi::place_record* web_place(double h, double s, double l)
{
    the_module.place = place_record(the_module.record.place(the_program.z, h, s, l));
    return &the_module.place;
}

// Where the page writes the colours for web_place_dots; room for max_dots.
EXPORT(web_dots) abi::dot_in* web_dots()
{
    return the_module.dots_in;
}

// Places the first n (at most max_dots) colours of web_dots as web_place
// does; returns their pixels, each hidden where it is not in view.
EXPORT(web_place_dots) const abi::dot_out* web_place_dots(int n)
{
    n = n < 0 ? 0 : n > max_dots ? max_dots : n;
    for (int i = 0; i < n; ++i) {
        const abi::dot_in& c = the_module.dots_in[i];
        const located p = the_module.record.place(the_program.z, c.h, c.s, c.l);
        the_module.dots_out[i] = {p.x, p.y, p.seen != sight::in_view};
        the_module.dots_depth[i] = p.depth;
    }
    return the_module.dots_out;
}

// The depths of the colours web_place_dots placed last, in its order.
EXPORT(web_dot_depths) const abi::dot_depth* web_dot_depths()
{
    return the_module.dots_depth;
}

// The pixels of the corners of what the last frame's view draws
// (outline_colours), whose hull is the solid's outline in the picture;
// returns their count, the corners at web_outline_corners.
EXPORT(web_outline) int web_outline()
{
    hsl_colour colours[max_outline];
    const int n = outline_colours(the_module.record.shown().v, colours);
    for (int i = 0; i < n; ++i) {
        const located p = locate_place(the_module.record.shown(), colours[i].h, colours[i].s, colours[i].l);
        the_module.outline[i] = {p.x, p.y};
    }
    return n;
}

EXPORT(web_outline_corners) const abi::corner_out* web_outline_corners()
{
    return the_module.outline;
}


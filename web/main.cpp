// The web page's side of the module: start-up, keys and frames for the
// page's script, which plays GLUT's main loop, and the picture as RGBA for
// its canvas. The library runs unchanged, drawing through softgl.
#include <cstdint>

#include "app/view.h"
#include "app/window.h"
#include "softgl/softgl.h"

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// The picture as the canvas takes it: 4 bytes a pixel, alpha opaque.
std::uint32_t rgba[softgl::width * softgl::height];

}  // namespace

// The program's start-up up to the main loop, as "hslview" without
// arguments; the key list goes to the console. GLUT then reshapes the new
// window before its first frame, and so does this.
EXPORT(web_start) void web_start()
{
    static char name[] = "hslview";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    start(&argc, argv);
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

// The picture in RGBA, rows top first; returns where it is.
EXPORT(web_rgba) const std::uint8_t* web_rgba()
{
    // One 32-bit store a pixel, bytes in memory order R, G, B, A (the
    // module's memory is little-endian).
    const softgl::rgb8* px = softgl::image();
    for (int i = 0; i < softgl::width * softgl::height; ++i)
        rgba[i] = 0xff000000u | static_cast<std::uint32_t>(px[i].b) << 16 |
                  static_cast<std::uint32_t>(px[i].g) << 8 | px[i].r;
    return reinterpret_cast<const std::uint8_t*>(rgba);
}

// The angle cache, for the page's tests: 0 cp, 1 sp, 2 ct, 3 st.
EXPORT(web_cache) double web_cache(int which)
{
    const double cache[] = {cp, sp, ct, st};
    return cache[which & 3];
}

// The view state, for the page's words about the picture: 0 Surface (else
// Wireframe), 1 Prism (else Pyramid), 2 Tree (else Solid), 3 axes shown,
// 4 gamma curve on (each 1 or 0), 5 the tilt and 6 the azimuth in whole
// degrees.
EXPORT(web_view) int web_view(int which)
{
    const int view[] = {surface, prism, tree, axis, gammacorr, ith, iph};
    return which >= 0 && which < 7 ? view[which] : -1;
}

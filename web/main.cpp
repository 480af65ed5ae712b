// The web page's side of the module: start-up, keys and frames for the
// page's script, which plays GLUT's main loop, and the picture as RGBA for
// its canvas. The library runs unchanged, drawing through softgl.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "app/view.h"
#include "app/window.h"
#include "raster/proj.h"
#include "raster/zbuf.h"
#include "softgl/softgl.h"
#include "solid/frame.h"
#include "solid/hexagon.h"
#include "solid/sweep.h"
#include "solid/tag.h"

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// The picture as the canvas takes it: 4 bytes a pixel, alpha opaque.
std::uint32_t rgba[softgl::width * softgl::height];

// What drew each pixel of the last frame, as far as the solid's own record
// (ztag) does not tell: watched through softgl's hooks while the frame is
// drawn. One code a pixel, rows top first:
//   0             background
//   1             overlay text
//   2 + k         hue spoke k (0 red .. 5 magenta), 8 the lightness label
//   16 + w        point w (0..400) of the lightness axis
//   front + code  a spoke or the label drawn again after the solid
// The solid's samples are not watched (the hooks are off while its block is
// open): a pixel that one of them won has its tag in ztag, and only a spoke
// or the label drawn after the solid covers it.
constexpr std::uint16_t text_code = 1, spoke_code = 2, label_code = 8, axis_code = 16, front = 512;
std::uint16_t drawn[softgl::width * softgl::height];
// The lightness axis stands in column ixc; its last point w in each row,
// -1 where none, for the depth it left in zbuf.
std::int16_t axis_at[softgl::height];

// Where the frame is: before the overlay text (axes behind, lightness
// axis), after it (the solid's block, then the axes in front).
bool after_text;
bool axes_colour;     // the current colour is the axes' grey
int axes_blocks;      // blocks of points opened since the axes' colour was set
int axis_points;      // lightness-axis points so far in this frame
bool label_in_front;  // which group the axes in front draw
bool spokes_in_front;
int textx, texty;     // the raster position of the next glyph

void mark(int x, int y, std::uint16_t code)
{
    if (x >= 0 && x < softgl::width && y >= 0 && y < softgl::height)
        drawn[y * softgl::width + x] = code;
}

extern const softgl::observer watch_solid;

const softgl::observer watch_frame = [] {
    softgl::observer o{};
    o.glClear = [](unsigned) {
        std::memset(drawn, 0, sizeof drawn);
        std::memset(axis_at, 0xff, sizeof axis_at);
        after_text = false;
        axes_colour = false;
        axis_points = 0;
    };
    o.glColor4f = [](float r, float, float, float) {
        axes_colour = r == 0.005f;
        if (axes_colour) {
            axes_blocks = 0;
            label_in_front = getz(0, 1.05, 0) > getz(0, 1, 0);
            spokes_in_front = getz(0, 1, 0) < 0;
        }
    };
    o.glBegin = [](unsigned) {
        if (axes_colour)
            ++axes_blocks;
        else if (after_text)
            softgl::observe(&watch_solid);
    };
    o.glVertex2i = [](int x, int y) {
        if (!axes_colour) {
            if (y >= 0 && y < softgl::height)
                axis_at[y] = static_cast<std::int16_t>(axis_points);
            mark(x, y, static_cast<std::uint16_t>(axis_code + axis_points++));
            return;
        }
        // Behind: six spokes, then the label's two lines. In front: the
        // label's lines, the spokes, or both, in that order.
        const int b = axes_blocks - 1;
        std::uint16_t code;
        if (!after_text)
            code = b < 6 ? spoke_code + b : label_code;
        else if (label_in_front && b < 2)
            code = front + label_code;
        else
            code = front + spoke_code + (b - (label_in_front ? 2 : 0)) % 6;
        mark(x, y, code);
    };
    o.glRasterPos2i = [](int x, int y) {
        textx = x;
        texty = y;
    };
    o.glutBitmapCharacter = [](void*, int character) {
        after_text = true;
        if (character < 0 || character > 255)
            return;
        const softgl::glyph& g = softgl::font9x15[character];
        for (int r = 0; r < softgl::glyph_rows; ++r)
            for (int d = 0; d < softgl::glyph_columns; ++d)
                if (g.rows[r] & (0x100 >> d))
                    mark(textx + d, texty + r - softgl::glyph_ascent, text_code);
        textx += g.advance;
    };
    return o;
}();

// While the solid's block is open: nothing but its end.
const softgl::observer watch_solid = [] {
    softgl::observer o{};
    o.glEnd = [] { softgl::observe(&watch_frame); };
    return o;
}();

// The HSL colour of a sample: hue in degrees, saturation and lightness in
// [0, 1].
void sample_hsl(const sample& p, double* h, double* s, double* l)
{
    *l = height(p.h, p.t);
    switch (p.kind) {
    case shell_part:
        *h = 60 * (p.patch + p.s);
        *s = 1;
        break;
    case page_part:
        *h = 60 * p.patch;
        *s = p.s;
        break;
    case cap_part:
        *h = 0;
        *s = 0;
        *l = p.h == upper ? 1 : 0;
        break;
    }
}

// The answers of web_pixel and web_place, read by the page from here.
double record[12];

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
    softgl::observe(&watch_frame);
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

// What pixel (x, y) of the last frame shows; returns where the record is:
//   0 what: 0 background, 1 text, 2 hue spoke, 3 lightness label,
//     4 lightness axis, 5 the solid (-1 outside the picture)
//   1 the spoke's hue corner (0 red .. 5 magenta), the axis point's w, or
//     the solid's part (0 shell, 1 page, 2 cap)
//   2 patch (face, page or cap triangle), 3 half (0 upper, 1 lower),
//   4 s, 5 t of the sample
//   6 hue in degrees, 7 saturation, 8 lightness (solid and lightness axis)
//   9, 10, 11 the pixel's red, green and blue, 0..255
EXPORT(web_pixel) const double* web_pixel(int x, int y)
{
    for (double& v : record)
        v = 0;
    if (x < 0 || x >= softgl::width || y < 0 || y >= softgl::height) {
        record[0] = -1;
        return record;
    }
    const softgl::rgb8 px = softgl::pixel(x, y);
    record[9] = px.r;
    record[10] = px.g;
    record[11] = px.b;
    int code = drawn[y * softgl::width + x];
    const std::uint32_t tag = ztag[x * zrows + y];
    if (code < front && tag != 0) {
        const sample p = untag(tag, dsamp);
        record[0] = 5;
        record[1] = p.kind;
        record[2] = p.patch;
        record[3] = p.h;
        record[4] = p.s;
        record[5] = p.t;
        sample_hsl(p, &record[6], &record[7], &record[8]);
        return record;
    }
    code %= front;
    if (code >= axis_code) {
        record[0] = 4;
        record[1] = code - axis_code;
        record[8] = (code - axis_code) * 0.0025;
    } else if (code == label_code) {
        record[0] = 3;
    } else if (code >= spoke_code) {
        record[0] = 2;
        record[1] = code - spoke_code;
    } else {
        record[0] = code;  // background or text
    }
    return record;
}

// Where the colour of hue h (degrees), saturation s and lightness l (both
// in [0, 1]) lies in the current view, from the last frame's depth buffer;
// returns where the record is:
//   0, 1 its pixel x, y, 2 its depth
//   3 1 if it lies on what the view draws (the shell or a page, a cap, the
//     lightness axis), 0 if inside the solid
//   4 1 if it is hidden: inside, or behind something nearer at its pixel
//
// The point is s times the shell's point of hue h at height l, where face
// k = h / 60 gives (s', t) as for its samples: the pyramid narrows to its
// apexes, the prism stands straight. A pixel's winner nearer than the point
// hides it only if it lies apart from it: samples of the point's own patch
// that fall on its pixel are nearer by up to a pixel's slope.
EXPORT(web_place) const double* web_place(double h, double s, double l)
{
    for (double& v : record)
        v = 0;
    h = std::fmod(h, 360.0);
    if (h < 0)
        h += 360;
    const int k = static_cast<int>(h / 60) % 6;
    const double f = h / 60 - k, g = 1 - f;
    const double t = l >= 0.5 ? 2 * (1 - l) : 2 * l, u = 1 - t;
    double a1, c1, a2, c2;
    corner(k, &a1, &c1);
    corner(k + 1, &a2, &c2);
    const double m = prism == 1 ? 1 : 0;
    const double a = s * ((a1 * g + a2 * f) * t + (m * a1 * g + m * a2 * f) * u);
    const double c = s * ((c1 * g + c2 * f) * t + (m * c1 * g + m * c2 * f) * u);
    const double b = l;
    int x, y;
    proj(&x, &y, a, b, c);
    const double z = getz(a, b, c);
    record[0] = x;
    record[1] = y;
    record[2] = z;

    constexpr double eps = 1e-9;
    const bool full = s > 1 - eps, grey = s < eps;
    const bool end = l < eps || l > 1 - eps;  // white or black
    const bool capped = surface == 1 && prism == 1 && tree == 0;
    const bool page = std::fabs(f) < eps || std::fabs(g) < eps;
    bool on = tree == 0 ? full || (end && (prism == 0 || capped)) : page || grey || (end && prism == 0);
    if (surface == 0 && grey)
        on = true;  // on the lightness axis
    record[3] = on;
    if (!on) {
        record[4] = 1;
        return record;
    }
    if (x < 0 || x >= zcols || y < 0 || y >= zrows)
        return record;
    const int cell = x * zrows + y;
    // Narrowing to float moves a stored depth by at most this much.
    constexpr double margin = 1e-6;
    if (zbuf[cell] <= z + margin)
        return record;
    // What won the pixel, and how far it lies from the point, in pixels.
    double wa = 0, wb = 0, wc = 0;
    const std::uint32_t tag = ztag[cell];
    if (tag != 0)
        sample_point(untag(tag, dsamp), &wa, &wb, &wc);
    else if (x == ixc && axis_at[y] >= 0)
        wb = axis_at[y] * 0.0025;
    const double d = std::sqrt((wa - a) * (wa - a) + (wb - b) * (wb - b) + (wc - c) * (wc - c)) * scale;
    constexpr double near = 3;
    record[4] = d > near;
    return record;
}

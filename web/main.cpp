// The web page's side of the module: start-up, keys and frames for the
// page's script, which plays GLUT's main loop, and the picture as RGBA for
// its canvas. The library runs unchanged, drawing through softgl.
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/display.h"
#include "app/program.h"
#include "app/redraw.h"
#include "app/window.h"
#include "raster/proj.h"
#include "softgl/softgl.h"
#include "solid/hexagon.h"
#include "solid/lightness.h"
#include "solid/solid.h"
#include "solid/tag.h"

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// The picture as the canvas takes it: 4 bytes a pixel, alpha opaque.
std::vector<std::uint32_t> rgba(static_cast<std::size_t>(window_picture.width) * window_picture.height);

// What drew each pixel of the last frame, as the frame notes it (a sample's
// tag, or one of the codes of drawn::), rows top first.
std::vector<std::uint32_t> drawn_by(rgba.size());

// The view and the picture of the last frame, by which its record is read.
view shown;
picture shown_picture = window_picture;

// Whether the program's buffers still hold the last frame: not once the
// size has changed and the next frame is not drawn yet.
bool frame_current()
{
    const picture& p = the_program.p;
    return p.width == shown_picture.width && p.height == shown_picture.height;
}

// Notes the pixels of a line of text as text: the font's own glyphs, from
// the raster position as softgl draws them.
void note_text(const target& t, int x, int y, int scale, const char* line)
{
    for (; *line != '\0'; ++line) {
        const softgl::glyph& g = softgl::font9x15[static_cast<unsigned char>(*line)];
        for (int r = 0; r < softgl::glyph_rows * scale; ++r)
            for (int d = 0; d < softgl::glyph_columns * scale; ++d) {
                const int px = x + d, py = y + r - softgl::glyph_ascent * scale;
                if ((g.rows[r / scale] & (0x100 >> d / scale)) && px >= 0 && px < t.width && py >= 0 &&
                    py < t.height)
                    t.record[py * t.width + px] = drawn::text;
            }
        x += g.advance * scale;
    }
}

// The largest canvas the page draws into, each way.
constexpr int max_side = 4096;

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
    the_program.t.record = drawn_by.data();
    the_program.t.text = note_text;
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
    shown = the_program.v;
    shown_picture = the_program.p;
    cb.display();
    return 1;
}

// The picture in RGBA, rows top first; returns where it is.
EXPORT(web_rgba) const std::uint8_t* web_rgba()
{
    // One 32-bit store a pixel, bytes in memory order R, G, B, A (the
    // module's memory is little-endian).
    const softgl::rgb8* px = softgl::image();
    const std::size_t n = static_cast<std::size_t>(softgl::image_width()) * softgl::image_height();
    for (std::size_t i = 0; i < n; ++i)
        rgba[i] = 0xff000000u | static_cast<std::uint32_t>(px[i].b) << 16 |
                  static_cast<std::uint32_t>(px[i].g) << 8 | px[i].r;
    return reinterpret_cast<const std::uint8_t*>(rgba.data());
}

namespace {

// The picture's size as the page last asked for it, and whether frames are
// drafts meanwhile: the window's 800x600 picture, which the page enlarges
// while the view moves, since a frame costs as many times more as its
// samples. The depth buffer of the size not in use is kept, so that going
// from one to the other allocates nothing once both have been drawn.
int asked_width = window_picture.width, asked_height = window_picture.height;
bool drafting = false;
depth_buffer kept_buffer(window_picture.width, window_picture.height);

// Makes the program draw at width x height from its next frame on, keeping
// the depth buffer it had for the size it leaves.
void draw_at(int width, int height)
{
    program& app = the_program;
    if (width == app.p.width && height == app.p.height)
        return;
    std::swap(app.z, kept_buffer);
    fit_program(app, width, height);
    const std::size_t n = static_cast<std::size_t>(width) * height;
    if (n > rgba.size()) {
        rgba.resize(n);
        drawn_by.resize(n);
    }
    app.t.record = drawn_by.data();
    softgl::set_size(width, height);
    ask_frame();
}

}  // namespace

// Draws the picture at width x height pixels from now on, each limited to
// 1..max_side, and asks for a frame; returns the size taken as width * 65536
// + height. At 800x600 the picture is the desktop's. The buffers the frames
// use are made anew only for a new size.
EXPORT(web_resize) int web_resize(int width, int height)
{
    asked_width = width < 1 ? 1 : width > max_side ? max_side : width;
    asked_height = height < 1 ? 1 : height > max_side ? max_side : height;
    if (!drafting)
        draw_at(asked_width, asked_height);
    return asked_width * 65536 + asked_height;
}

// Drafts on: the next frames are the window's 800x600 picture, whatever the
// size asked for; off: back to that size. Either asks for a frame when the
// size changes.
EXPORT(web_draft) void web_draft(int on)
{
    drafting = on != 0;
    if (drafting)
        draw_at(window_picture.width, window_picture.height);
    else
        draw_at(asked_width, asked_height);
}

// The size of the picture the last frames are drawn at, as web_resize
// returns it.
EXPORT(web_size) int web_size()
{
    return the_program.p.width * 65536 + the_program.p.height;
}

// The angle cache, for the page's tests: 0 cp, 1 sp, 2 ct, 3 st.
EXPORT(web_cache) double web_cache(int which)
{
    const view& v = the_program.v;
    const double cache[] = {v.cos_azimuth, v.sin_azimuth, v.cos_tilt, v.sin_tilt};
    return cache[which & 3];
}

// The view state, for the page's words about the picture: 0 Surface (else
// Wireframe), 1 Prism (else Pyramid), 2 Tree (else Solid), 3 axes shown,
// 4 gamma curve on (each 1 or 0), 5 the tilt and 6 the azimuth in whole
// degrees, 7 the slice's lightness in whole percent and 8 the hue page's
// hue in whole degrees (each -1 where there is none), 9 the overlay text
// shown (1 or 0).
EXPORT(web_view) int web_view(int which)
{
    const view& v = the_program.v;
    const int fields[] = {v.surface, v.prism, v.tree, v.axes, v.gamma, v.tilt, v.azimuth, v.slice, v.hue_page,
                          v.text};
    constexpr int count = sizeof fields / sizeof fields[0];
    return which >= 0 && which < count ? fields[which] : -1;
}

// The page's cuts: the solid up to lightness slice (whole percent, 0..100)
// with its section there, and the one page of hue (whole degrees, 0..359)
// in place of the solid; -1 for none. A value out of range changes nothing
// of its cut. Asks for a frame if the view changed; returns whether it did.
EXPORT(web_cut) int web_cut(int slice, int hue)
{
    view& v = the_program.v;
    const view before = v;
    if (slice >= -1 && slice <= 100)
        v.slice = slice;
    if (hue >= -1 && hue <= max_azimuth)
        v.hue_page = hue;
    const bool changed = v.slice != before.slice || v.hue_page != before.hue_page;
    if (changed)
        ask_frame();
    return changed;
}

// The two angles at once, for the page's views: the tilt (0..max_tilt) and
// the azimuth (0..max_azimuth) in whole degrees, set as the arrow keys set
// them; a value out of range leaves its angle as it is. Asks for a frame if
// the view changed; returns whether it did.
EXPORT(web_angles) int web_angles(int tilt, int azimuth)
{
    view& v = the_program.v;
    const view before = v;
    if (tilt >= 0 && tilt <= max_tilt)
        set_tilt(v, tilt);
    if (azimuth >= 0 && azimuth <= max_azimuth)
        set_azimuth(v, azimuth);
    const bool changed = v.tilt != before.tilt || v.azimuth != before.azimuth;
    if (changed)
        ask_frame();
    return changed;
}

// The overlay text on (1) or off (0), the solid centred without it; asks
// for a frame if that changed and returns whether it did.
EXPORT(web_text) int web_text(int on)
{
    view& v = the_program.v;
    const bool changed = v.text != (on != 0);
    v.text = on != 0;
    if (changed) {
        fit_program(the_program, the_program.p.width, the_program.p.height);
        ask_frame();
    }
    return changed;
}

// What pixel (x, y) of the last frame shows; returns where the record is:
//   0 what: 0 background, 1 text, 2 hue spoke, 3 lightness label,
//     4 lightness axis, 5 the solid (-1 outside the picture)
//   1 the spoke's hue corner (0 red .. 5 magenta), the axis point's w, or
//     the solid's part (0 shell, 1 page, 2 cap, 3 the slice's section,
//     4 the hue page)
//   2 patch (face, page or cap triangle), 3 half (0 upper, 1 lower),
//   4 s, 5 t of the sample
//   6 hue in degrees, 7 saturation, 8 lightness (solid and lightness axis)
//   9, 10, 11 the pixel's red, green and blue, 0..255
EXPORT(web_pixel) const double* web_pixel(int x, int y)
{
    for (double& v : record)
        v = 0;
    const picture& p = shown_picture;
    if (!frame_current() || x < 0 || x >= p.width || y < 0 || y >= p.height) {
        record[0] = -1;
        return record;
    }
    const softgl::rgb8 px = softgl::pixel(x, y);
    record[9] = px.r;
    record[10] = px.g;
    record[11] = px.b;
    const std::uint32_t what = drawn_by[y * p.width + x];
    if (is_sample(what)) {
        const sample s = untag(what, density_of(shown, p));
        record[0] = 5;
        record[1] = s.kind;
        record[2] = s.patch;
        record[3] = s.h;
        record[4] = s.s;
        record[5] = s.t;
        sample_hsl(shown, s, &record[6], &record[7], &record[8]);
    } else if (what >= drawn::axis) {
        record[0] = 4;
        record[1] = what - drawn::axis;
        record[8] = axis_lightness(p, static_cast<int>(what - drawn::axis));
    } else if (what == drawn::label) {
        record[0] = 3;
    } else if (what >= drawn::spoke) {
        record[0] = 2;
        record[1] = what - drawn::spoke;
    } else {
        record[0] = what;  // background or text
    }
    return record;
}

// Where the colour of hue h (degrees), saturation s and lightness l (both
// in [0, 1]) lies in the current view, from the last frame's depth buffer;
// returns where the record is:
//   0, 1 its pixel x, y, 2 its depth
//   3 1 if it lies on what the view draws (the shell or a page, a cap, the
//     lightness axis, the section at the slice's lightness, the page of the
//     chosen hue), 0 if inside the solid or cut away above the slice
//   4 1 if it is hidden: inside, or behind something nearer at its pixel
//
// The point is s times the shell's point of hue h at height l, where face
// k = h / 60 gives (s', t) as for its samples: the pyramid narrows to its
// apexes, the prism stands straight. A pixel's winner nearer than the point
// hides it only if it lies apart from it: samples of the point's own patch
// that fall on its pixel are nearer by up to a pixel's slope.
namespace {

// Where a colour lies in the last frame: its pixel and depth, whether it
// lies on what the view draws, and whether it is hidden there.
struct placed {
    int x, y;
    double depth;
    bool on, hidden;
};

placed place_colour(double h, double s, double l)
{
    placed out{};
    h = std::fmod(h, 360.0);
    if (h < 0)
        h += 360;
    const int k = static_cast<int>(h / 60) % 6;
    const double f = h / 60 - k, g = 1 - f;
    const double t = l >= 0.5 ? 2 * (1 - l) : 2 * l, u = 1 - t;
    double a1, c1, a2, c2;
    corner(k, &a1, &c1);
    corner(k + 1, &a2, &c2);
    const view& v = shown;
    const picture& pic = the_program.p;
    const depth_buffer& z = the_program.z;
    const projection pr = projection_of(v, pic);
    const double m = v.prism ? 1 : 0;
    const double a = s * ((a1 * g + a2 * f) * t + (m * a1 * g + m * a2 * f) * u);
    const double c = s * ((c1 * g + c2 * f) * t + (m * c1 * g + m * c2 * f) * u);
    const double b = l;
    int x, y;
    proj(pr, &x, &y, a, b, c);
    const double depth = getz(pr, a, b, c);
    out.x = x;
    out.y = y;
    out.depth = depth;

    constexpr double eps = 1e-9;
    const bool full = s > 1 - eps, grey = s < eps;
    const bool end = l < eps || l > 1 - eps;  // white or black
    const bool capped = v.surface && v.prism && !v.tree;
    const bool page = std::fabs(f) < eps || std::fabs(g) < eps;
    bool on = !v.tree ? full || (end && (!v.prism || capped)) : page || grey || (end && !v.prism);
    if (!v.surface && grey)
        on = true;  // on the lightness axis
    if (v.hue_page >= 0) {
        // Only the page of that hue is drawn: its colours are on it.
        const double off = std::fabs(h - v.hue_page);
        on = (off < eps || off > 360 - eps) && !grey;
    }
    if (v.slice >= 0) {
        const double level = v.slice / 100.0;
        if (l > level + eps)
            on = false;  // cut away with the solid above the slice
        else if (l > level - eps)
            on = true;  // on the section
    }
    out.on = on;
    if (!on || !frame_current()) {
        out.hidden = true;
        return out;
    }
    if (!z.inside(x, y))
        return out;
    // Narrowing to float moves a stored depth by at most this much.
    constexpr double margin = 1e-6;
    if (z.depth(x, y) <= depth + margin)
        return out;
    // What won the pixel, and how far it lies from the point, in pixels: a
    // sample of the solid, else a point of the lightness axis, which is
    // what the frame stores in the depth buffer besides the solid.
    double wa = 0, wb = 0, wc = 0;
    const std::uint32_t tag = z.tag(x, y);
    const std::uint32_t what = drawn_by[y * pic.width + x];
    if (tag != 0)
        sample_point(v, untag(tag, density_of(v, pic)), &wa, &wb, &wc);
    else if (what >= drawn::axis && !is_sample(what))
        wb = axis_lightness(pic, static_cast<int>(what - drawn::axis));
    const double d = std::sqrt((wa - a) * (wa - a) + (wb - b) * (wb - b) + (wc - c) * (wc - c)) * pr.scale;
    constexpr double near = 3;
    out.hidden = d > near;
    return out;
}

}  // namespace

EXPORT(web_place) const double* web_place(double h, double s, double l)
{
    const placed p = place_colour(h, s, l);
    for (double& v : record)
        v = 0;
    record[0] = p.x;
    record[1] = p.y;
    record[2] = p.depth;
    record[3] = p.on;
    record[4] = p.hidden;
    return record;
}

namespace {

// The most colours web_place_dots places at once, and their room: three
// doubles (h, s, l) in, three integers (x, y, hidden) out.
constexpr int max_dots = 65536;
double dots_in[max_dots * 3];
std::int32_t dots_out[max_dots * 3];

}  // namespace

// Where the page writes the colours for web_place_dots, three doubles each
// (hue in degrees, saturation and lightness in [0, 1]); room for max_dots.
EXPORT(web_dots) double* web_dots()
{
    return dots_in;
}

// Places the first n (at most max_dots) colours of web_dots as web_place
// does; returns their pixels and whether each is hidden, three integers a
// colour (x, y, hidden 0 or 1).
EXPORT(web_place_dots) const std::int32_t* web_place_dots(int n)
{
    n = n < 0 ? 0 : n > max_dots ? max_dots : n;
    for (int i = 0; i < n; ++i) {
        const placed p = place_colour(dots_in[3 * i], dots_in[3 * i + 1], dots_in[3 * i + 2]);
        dots_out[3 * i] = p.x;
        dots_out[3 * i + 1] = p.y;
        dots_out[3 * i + 2] = p.hidden;
    }
    return dots_out;
}

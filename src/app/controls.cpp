// The web page's cuts, views, text, lens and picture sizes.
#include "app/controls.h"

#include <utility>

#include "app/redraw.h"
#include "raster/lens.h"

// Each cut is checked on its own, so slice 101 with hue 40 keeps the old slice and still sets the
// hue.
bool set_cuts(program& app, int slice, int hue)
{
    view& v = app.v;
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

bool set_angles(program& app, int tilt, int azimuth)
{
    view& v = app.v;
    const view before = v;
    if (tilt >= 0 && tilt <= max_tilt)
        set_tilt(v, tilt);
    if (azimuth >= 0 && azimuth <= max_azimuth)
        set_azimuth(v, azimuth);
    // Compared after the setters have run, so an angle set to the value it already had asks for no
    // frame.
    const bool changed = v.tilt != before.tilt || v.azimuth != before.azimuth;
    if (changed)
        ask_frame();
    return changed;
}

bool set_text(program& app, bool on)
{
    const bool changed = app.v.text != on;
    app.v.text = on;
    if (changed) {
        // The new flag must be in the view before this call, which fits the same width and height
        // anew for it.
        fit_program(app, app.p.width, app.p.height);
        ask_frame();
    }
    return changed;
}

bool set_lens(program& app, int which)
{
    // The range is checked before the number is cast, so the view holds no lens outside the enum's
    // kinds.
    if (which < 0 || which >= nlenses || static_cast<int>(app.v.lens) == which)
        return false;
    app.v.lens = static_cast<lens_kind>(which);
    ask_frame();
    return true;
}

void lens_colour(int which, int* r, int* g, int* bl)
{
    if (which >= 0 && which < nlenses)
        through_lens(static_cast<lens_kind>(which), r, g, bl);
}

picture_sizes::picture_sizes()
    : asked_width_(window_picture.width), asked_height_(window_picture.height),
      kept_(window_picture.width, window_picture.height)
{
}

bool picture_sizes::draw_at(program& app, int width, int height)
{
    // Without this return, a repeated size would swap away the depth buffer that fits it.
    if (width == app.p.width && height == app.p.height)
        return false;
    // Going from 1600x1200 to an 800x600 draft parks the large buffer in kept_, and the next swap
    // brings it back.
    std::swap(app.z, kept_);
    fit_program(app, width, height);
    ask_frame();
    return true;
}

bool picture_sizes::resize(program& app, int width, int height)
{
    asked_width_ = width < 1 ? 1 : width > max_side ? max_side : width;
    asked_height_ = height < 1 ? 1 : height > max_side ? max_side : height;
    // While drafting, the limited size is only stored, and draft(false) applies it later.
    return !drafting_ && draw_at(app, asked_width_, asked_height_);
}

bool picture_sizes::draft(program& app, bool on)
{
    drafting_ = on;
    if (drafting_)
        return draw_at(app, window_picture.width, window_picture.height);
    return draw_at(app, asked_width_, asked_height_);
}

// The web page's own controls over the program: its cuts, its views, its
// text, its lens, and the size of its picture with the drafts drawn while the view
// moves. The desktop program has none of them.
#pragma once

#include "app/program.h"
#include "raster/zbuf.h"

// The largest picture the page draws, each way.
inline constexpr int max_side = 4096;

// The page's cuts: the solid up to lightness slice (whole percent, 0..100)
// with its section there, and the one page of hue (whole degrees,
// 0..max_azimuth) in place of the solid; -1 for none. A value out of range
// changes nothing of its cut. Asks for a frame if the view changed;
// returns whether it did.
bool set_cuts(program& app, int slice, int hue);

// The page's views: the tilt (0..max_tilt) and the azimuth (0..max_azimuth)
// in whole degrees at once, set as the arrow keys set them; a value out of
// range leaves its angle as it is. Asks for a frame if the view changed;
// returns whether it did.
bool set_angles(program& app, int tilt, int azimuth);

// The overlay text on or off, the picture fitted anew for it (the solid
// centred without the text, fit_program); asks for a frame if that changed
// and returns whether it did.
bool set_text(program& app, bool on);

// The lens on the solid's drawn colours, by lens_kind's number (0 colours
// .. nlenses - 1); another value changes nothing. Asks for a frame if the
// lens changed and returns whether it did.
bool set_lens(program& app, int which);

// The colour (r, g, bl), each 0..255, as lens which (numbered as set_lens
// takes it) shows it, in place, for what the page draws over the picture
// in the solid's colours; another value leaves it as it is.
void lens_colour(int which, int* r, int* g, int* bl);

// The picture's size as the page last asked for it, and whether frames are
// drafts meanwhile: the window's 800x600 picture, which the page enlarges
// while the view moves, since a frame costs as many times more as its
// samples. The depth buffer of the size not in use is kept, so that going
// from one to the other allocates nothing once both have been drawn.
class picture_sizes {
public:
    picture_sizes();

    // Draws at width x height from now on, each limited to 1..max_side,
    // unless drafting; returns whether the size drawn at changed (a frame
    // is then asked for, and what the points land in is the caller's to
    // size).
    bool resize(program& app, int width, int height);
    int asked_width() const { return asked_width_; }
    int asked_height() const { return asked_height_; }

    // Drafts on: the next frames are the window's picture, whatever the
    // size asked for; off: back to that size. Returns whether the size
    // drawn at changed, as resize.
    bool draft(program& app, bool on);

private:
    bool draw_at(program& app, int width, int height);

    int asked_width_, asked_height_;
    bool drafting_ = false;
    depth_buffer kept_;
};

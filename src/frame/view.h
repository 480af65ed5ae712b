// The view: what the picture shows (the five modes) and from where (the two
// whole-degree angles with their cosines and sines).
//
// The program holds one (app/program.h) and only its key handlers change it;
// every stage of the frame is handed it to read. Tests build their own.
#pragma once

// The angles' ranges and the view the program starts with.
inline constexpr int max_tilt = 180;     // tilt: 0 from above .. 180 from below
inline constexpr int max_azimuth = 359;  // azimuth: 0..359, wrapping
inline constexpr int start_tilt = 75;
inline constexpr int start_azimuth = 0;

struct view {
    bool surface = true;  // Surface (dense samples), else Wireframe
    bool prism = false;   // Prism, else Pyramid
    bool tree = false;    // the six hue pages, else the outer shell
    bool axes = false;    // hue spokes and lightness label shown
    bool gamma = false;   // colours go through the gamma curve

    // The web page's cuts, none on the desktop: the solid drawn up to this
    // lightness (whole percent, 0..100) with its section there, and the one
    // page of this hue (whole degrees, 0..359) in place of the solid; -1
    // where not shown.
    int slice = -1;
    int hue_page = -1;
    // The web page's picture without its overlay text; always on on the
    // desktop.
    bool text = true;

    int tilt = 0;     // whole degrees, 0..max_tilt
    int azimuth = 0;  // whole degrees, 0..max_azimuth
    // cos_sin of the two angles, kept with them by set_tilt and set_azimuth.
    double cos_tilt = 1, sin_tilt = 0;
    double cos_azimuth = 1, sin_azimuth = 0;
};

// The view the program starts with: Surface, Pyramid, Solid, no axes, no
// gamma curve, tilt start_tilt, azimuth start_azimuth.
view start_view();

// Set the tilt or the azimuth and that angle's cosine and sine (cos_sin),
// and nothing else.
void set_tilt(view& v, int deg);
void set_azimuth(view& v, int deg);

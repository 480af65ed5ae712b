// The solid cut open, for the web page: the section at one lightness (a
// flat hexagon of every hue and saturation at that lightness) and the page
// of one hue (saturation against lightness), each sample in its HSL colour.
#pragma once

#include "frame/frame.h"
#include "solid/sweep.h"

// The view's slice lightness (0..1), or a negative value where the view
// has no slice.
inline double slice_level(const view& v)
{
    return v.slice < 0 ? -1 : v.slice / 100.0;
}

// The section at the view's slice lightness L, at height b = L: the hexagon
// of radius r0 on the prism, r0 (1 - |2L - 1|) on the pyramid, swept as six
// triangles like the caps (t from the centre to the rim, s from corner k to
// corner k + 1), with a grid pass in Wireframe. Sample (s, t) of triangle k
// has hue 60 (k + s), saturation t and lightness L.
void slice(const view& v, const density& d, const row_sink& plot);
void slice_point(const view& v, int k, double s, double t, double* a, double* c);
void slice_colour(const view& v, int k, double s, double t, int* r, int* g, int* bl);
void slice_hsl(const view& v, int k, double s, double t, double* hue, double* sat, double* light);

// The page of the view's hue H: the half-plane from the lightness axis to
// the rim point of hue H (on the hexagon edge between the corners around H,
// as far along it as the shell puts hue H), the pyramid's triangle or the
// prism's rectangle, swept in two halves like the six pages. Sample (s, t)
// on half h has hue H, saturation s and the lightness of its height.
void hue_page(const view& v, const density& d, const row_sink& plot);
void hue_page_point(const view& v, double s, double t, double* a, double* c);
void hue_page_colour(const view& v, half h, double s, double t, int* r, int* g, int* bl);
void hue_page_hsl(const view& v, half h, double s, double t, double* hue, double* sat, double* light);

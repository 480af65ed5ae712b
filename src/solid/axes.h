// The axes: six hue spokes from the black point out to the hue corners'
// directions, in the plane b = 0 of the black point (the corners themselves
// lie at b = 0.5), and a small letter L just above the white point.
#pragma once

#include "frame/frame.h"
#include "raster/target.h"

// Spokes and label, all of them; drawn before the solid, which covers them.
// Spoke k's points are noted as drawn::spoke + k, the label's as
// drawn::label.
void axes_behind(const frame& f, const target& t);

// After the solid, the group that lies on the viewer's side again: the label
// when its anchor is nearer than the white point (tilt 0..90), the spokes
// when the white point is farther than the black one (tilt 91..180).
void axes_front(const frame& f, const target& t);

// The hue-page tree: six vertical pages of constant hue standing around the
// lightness axis, grey at the axis and fully saturated at the outer surface.
#pragma once

// Draws the six pages, red first, through the depth-tested plot. Must be
// called inside the frame's block of points.
void pages();

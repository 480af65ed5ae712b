// The lightness axis of Wireframe mode: a column of grey points from black
// to white, each in the grey of its own lightness.
#pragma once

// Draws the 401 points of the axis bottom to top, in a block of points of
// its own, and writes each one's depth into the depth buffer without a test,
// so that grid samples behind the axis stay hidden.
void lightness_axis();

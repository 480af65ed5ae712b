// The outer shell of the solid: the six side faces of the double hexagonal
// pyramid or of the hexagonal prism, each cut at the middle level into an
// upper and a lower half, every sample in its HSL colour at saturation 1.
#pragma once

// Draws the six faces, red-yellow first, through the depth-tested plot.
// Must be called inside the frame's block of points.
void shell();

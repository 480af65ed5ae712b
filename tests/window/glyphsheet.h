// Layout of the glyph sheet: the window in which the glyph helper draws all
// 256 glyphs of the 9x15 font through the real freeglut, one per cell, for
// capture_font to read the font's pixels from (make font, the font tests).
#pragma once

namespace sheet {

inline constexpr const char* title = "hslview glyph sheet";
inline constexpr int cell = 24;     // a cell is far larger than a glyph
inline constexpr int columns = 16;  // 16 x 16 cells hold the 256 bytes
inline constexpr int size = cell * columns;

// Raster position of byte c in the sheet's pixel grid: integer points on
// pixel centres, x to the right, y downward from the top-left corner.
inline int origin_x(int c) { return c % columns * cell + 6; }
inline int origin_y(int c) { return c / columns * cell + 17; }

}  // namespace sheet

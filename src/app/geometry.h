// The window geometry string of the -geometry option, read by the
// program itself, the same on every system.
#pragma once

#include "app/options.h"

// Reads "[=][WIDTH][{x|X}HEIGHT][{+|-}X[{+|-}Y]]" by the rules of Xlib's
// XParseGeometry, part for part:
// - a width is there unless the string (after an optional leading '=')
//   starts with '+', '-' or a lower-case 'x'; a height follows 'x' or 'X';
//   an offset follows '+' or '-', a second one only after a first;
// - each number may have a sign of its own after its separator ("x-5",
//   "+-5"); '-' before an offset makes it count from the far edge and
//   negates it;
// - where Xlib's 32-bit sums wrap, the values are capped instead: a width
//   or height of 2^32 or more, of either sign, reads as the largest
//   unsigned (a negative one below that wraps as in Xlib: "x-5" is
//   2^32 - 5), an offset beyond int's range as int's end on its side, so
//   that an oversized size is limited to the screen and a huge offset goes
//   to the edge rather than wrapping to a small one;
// - a part announced but with neither a sign nor a digit after it, or
//   anything left over, makes the whole string give nothing; so do the null
//   pointer and "". A sign alone reads as 0 ("x-" is height 0).
// Parts the string does not give read as false and 0.
geometry parse_geometry(const char* text);

// Lenses on the drawn colours: the solid as perceived lightness, or as eyes
// with one kind of cone missing see it. Each works on a colour as drawn, an
// sRGB colour of three bytes, through its linear values.
#pragma once

#include "frame/view.h"

// The linear value of the sRGB byte c (0..255): c / 255 = e, then
// e / 12.92 up to e = 0.04045, else ((e + 0.055) / 1.055) ^ 2.4. From a
// table of the 256 values.
double srgb_linear(int c);

// The sRGB byte of the linear value v, rounded to the nearest byte:
// 12.92 v up to v = 0.0031308, else 1.055 v ^ (1 / 2.4) - 0.055, times 255.
// Values below 0 give 0, above 1 give 255. Found among the 255 linear
// values halfway between neighbouring bytes, in eight comparisons.
int srgb_byte(double v);

// The drawn colour (r, g, bl), each 0..255, as lens k shows it, in place:
// colours leaves it; lightness makes it the grey of its relative luminance
// Y = 0.2126 R + 0.7152 G + 0.0722 B of its linear values; protanopia,
// deuteranopia and tritanopia take its linear values through their matrix
// (Machado, Oliveira and Fernandes, 2009, severity 1), each result limited
// to 0..1. A kind outside the five leaves the colour as it is.
void through_lens(lens_kind k, int* r, int* g, int* bl);

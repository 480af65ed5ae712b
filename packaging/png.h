// A small PNG writer: pictures that tests save when they fail, and the
// program icon made at build time.
#pragma once

#include <cstdint>
#include <string>

// Writes width x height 8-bit RGB pixels (rows top first, 3 bytes each) to
// path as a compressed PNG. Returns false if the file cannot be written.
bool write_png(const std::string& path, const std::uint8_t* rgb, int width, int height);

// The same for 8-bit RGBA pixels (4 bytes each, alpha not premultiplied).
bool write_png_rgba(const std::string& path, const std::uint8_t* rgba, int width, int height);

// A small PNG writer for pictures that tests save when they fail.
#pragma once

#include <cstdint>
#include <string>

// Writes width x height 8-bit RGB pixels (rows top first, 3 bytes each) to
// path as an uncompressed PNG. Returns false if the file cannot be written.
bool write_png(const std::string& path, const std::uint8_t* rgb, int width, int height);

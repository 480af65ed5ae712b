// A compressed PNG writer, for the pictures that go into the repository.
#pragma once

#include <cstdint>
#include <string>

// Writes width x height 8-bit RGB pixels (rows top first, 3 bytes each) to
// path as a deflate-compressed PNG. Returns false if it cannot be written.
bool write_png_compressed(const std::string& path, const std::uint8_t* rgb, int width, int height);

// PNG writer: zlib stream of stored (uncompressed) deflate blocks.
#include "png.h"

#include <cstdio>
#include <vector>

namespace {

std::uint32_t crc_table[256];

// Each entry is the remainder of one byte value, taken low bit first. For n = 128, seven shifts
// bring the bit down to 1 and the eighth gives 0xedb88320. This must run before crc reads the
// table.
void make_crc_table()
{
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        crc_table[n] = c;
    }
}

std::uint32_t crc(const std::uint8_t* p, std::size_t n)
{
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i)
        c = crc_table[(c ^ p[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// PNG and the zlib checksum store numbers high byte first: 258 is written as 0, 0, 1, 2.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int sh = 24; sh >= 0; sh -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> sh));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so start is taken after the
    // length is written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc(out.data() + start, out.size() - start));
}

// Writes 8-bit pixels of the given number of channels: 3 for RGB (PNG
// colour type 2), 4 for RGBA (colour type 6).
bool write_pixels(const std::string& path, const std::uint8_t* rgb, int width, int height, int channels)
{
    make_crc_table();

    // Scanlines, each led by filter type 0.
    std::vector<std::uint8_t> raw;
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb + y * stride, rgb + (y + 1) * stride);
    }

    // The two-byte zlib header: deflate with a 32K window, and check bits that make 0x7801 a
    // multiple of 31.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // These two sums form the Adler-32 checksum of the uncompressed bytes, filter bytes included.
    std::uint32_t s1 = 1, s2 = 0;
    for (std::uint8_t b : raw) {
        s1 = (s1 + b) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    // A stored block holds at most 65535 bytes. An 800 x 600 RGB picture has 600 * 2401 = 1440600
    // raw bytes, hence 21 full blocks and one of 64365. The test for pos == 0 lets empty data
    // still produce its one final block.
    for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement, which decoders check.
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
        if (last)
            break;
    }
    put32(z, (s2 << 16) | s1);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(width));
    put32(ihdr, static_cast<std::uint32_t>(height));
    // Eight bits per channel, the colour type, then the standard compression and filter methods
    // and no interlacing.
    ihdr.insert(ihdr.end(), {8, static_cast<std::uint8_t>(channels == 4 ? 6 : 2), 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first in the condition so that the file is closed even after a short write, and
    // an error in flushing it counts as failure.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool write_png(const std::string& path, const std::uint8_t* rgb, int width, int height)
{
    return write_pixels(path, rgb, width, height, 3);
}

bool write_png_rgba(const std::string& path, const std::uint8_t* rgba, int width, int height)
{
    return write_pixels(path, rgba, width, height, 4);
}

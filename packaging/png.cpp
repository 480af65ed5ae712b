// PNG writer on zlib: each row filtered with the Sub or the Paeth predictor,
// whichever leaves the smaller residues, then deflated.
#include "png.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Shifts the high byte out first, the big-endian order PNG requires: 800 (0x320) becomes 00 00 03
// 20.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int sh = 24; sh >= 0; sh -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> sh));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data)
{
    // The length counts the data alone, while the checksum covers type and data. That is why start
    // is taken after the length is written and before the type goes in.
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

int paeth(int a, int b, int c)
{
    // With a = 10, b = 20, c = 15 the estimate p is 15, the distances are 5, 5 and 0, and c is
    // chosen. Ties go to a, then b; a PNG reader decides in the same order, so changing it would
    // corrupt the decoded rows.
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Writes 8-bit pixels of the given number of channels: 3 for RGB (PNG
// colour type 2), 4 for RGBA (colour type 6).
bool write_pixels(const std::string& path, const std::uint8_t* px, int width, int height, int channels)
{
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> raw;
    std::vector<std::uint8_t> sub(stride), pae(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = px + y * stride;
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        long cost_sub = 0, cost_pae = 0;
        for (std::size_t i = 0; i < stride; ++i) {
            // The index stride means "no pixel to the left"; such neighbours count as 0, as do
            // those above the first row.
            const std::size_t left = i >= static_cast<std::size_t>(channels) ? i - channels : stride;
            const int a = left < stride ? row[left] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && left < stride ? up[left] : 0;
            // Residues wrap modulo 256, and a reader undoes them by adding the prediction back in
            // the same arithmetic.
            sub[i] = static_cast<std::uint8_t>(row[i] - a);
            pae[i] = static_cast<std::uint8_t>(row[i] - paeth(a, b, c));
            // Measures a residue as a signed distance from 0, so 250 costs 6, not 250.
            cost_sub += sub[i] < 128 ? sub[i] : 256 - sub[i];
            cost_pae += pae[i] < 128 ? pae[i] : 256 - pae[i];
        }
        const bool use_sub = cost_sub <= cost_pae;
        // Each row starts with its filter number, 1 for Sub or 4 for Paeth, making it stride + 1
        // bytes long.
        raw.push_back(use_sub ? 1 : 4);
        raw.insert(raw.end(), (use_sub ? sub : pae).begin(), (use_sub ? sub : pae).end());
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> z(zlen);
    // zlen goes in as the buffer's capacity and comes back as the compressed length, to which z is
    // then cut.
    if (compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        return false;
    z.resize(zlen);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(width));
    put32(ihdr, static_cast<std::uint32_t>(height));
    // 8 bits a channel, deflate, adaptive filters, no interlace.
    ihdr.insert(ihdr.end(), {8, static_cast<std::uint8_t>(channels == 4 ? 6 : 2), 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first in the test so that the file is closed even after a short write; its own
    // failure also counts, since buffered bytes may only reach the disk then.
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

// Writes softgl's 9x15 font table from the real freeglut: draws every glyph
// in a private Xvfb (the glyph helper), reads the pixels back and writes
// them as a C++ source file.
//   window_font FILE      (make font writes src/softgl/font9x15.cpp)
#include <cstdio>
#include <string>

#include "xrun.h"

namespace {

// How a byte is named in the table's comments.
std::string name(int c)
{
    char b[16];
    if (c > 0x20 && c < 0x7F && c != '\\')
        std::snprintf(b, sizeof b, "0x%02X '%c'", c, c);
    else
        std::snprintf(b, sizeof b, "0x%02X", c);
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    xw::server x;
    std::string why;
    static softgl::glyph font[256];
    if (!xw::start_server(x, why) || !xw::capture_font(x, font, why)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], why.c_str());
        return 1;
    }
    std::FILE* f = std::fopen(argv[1], "w");
    if (!f) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    std::fputs("// The 9x15 bitmap font as freeglut draws it (GLUT_BITMAP_9_BY_15): for\n"
               "// every byte its advance and its 15 rows of 9 pixels, read as softgl.h\n"
               "// says. Generated, not edited: `make font` draws every glyph through the\n"
               "// real freeglut in a private X server, reads the pixels back and writes\n"
               "// this file again.\n"
               "#include \"softgl/softgl.h\"\n"
               "\n"
               "namespace softgl {\n"
               "\n"
               "const glyph font9x15[256] = {\n",
               f);
    for (int c = 0; c < 256; ++c) {
        std::fprintf(f, "    {%d, {", font[c].advance);
        for (int r = 0; r < softgl::glyph_rows; ++r)
            std::fprintf(f, "%s0x%03X", r ? ", " : "", font[c].rows[r]);
        std::fprintf(f, "}},  // %s\n", name(c).c_str());
    }
    std::fputs("};\n\n}  // namespace softgl\n", f);
    if (std::fclose(f) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

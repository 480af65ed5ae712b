// Key list and window overlay.
#include "overlay/text.h"

#include <GL/glut.h>

#include <cstdio>
#include <cstring>


namespace {

// Line height of the 9x15 font.
constexpr int lead = 15;

constexpr const char* keylines[] = {
    "[W/S]:Wireframe/Surface",
    "[P]:  Pyramid/Prism",
    "[T]:  Tree/Solid",
    "[A]:  show/hide Axes",
    "[1/0]:gamma correction ON/OFF",
};

constexpr char keylist[] =
    "HSL color model\n"
    "[arrows]: change viewpoint\n"
    "[W/S]: Wireframe/Surface\n"
    "[P]:   Pyramid/Prism\n"
    "[T]:   Tree/Solid\n"
    "[A]:   show/hide Axes\n"
    "[1/0]: gamma correction ON/OFF\n"
    "[ESC]: quit\n";

}  // namespace

void render_string(int x, int y, const char* text)
{
    glRasterPos2i(x, y);
    const int n = static_cast<int>(std::strlen(text));
    for (int i = 0; i < n; ++i)
        glutBitmapCharacter(GLUT_BITMAP_9_BY_15, static_cast<unsigned char>(text[i]));
}

void overlay(const frame& f)
{
    const view& v = f.v;
    const picture& p = f.p;
    if (!v.text)
        return;
    const int g = p.text_scale;
    // The window's picture's text is never scaled; the call is left out.
    if (g != 1)
        glPixelZoom(static_cast<float>(g), static_cast<float>(g));
    // Bitmap text takes its colour when the raster position is set.
    glColor4f(0.8f, 0.8f, 0.8f, 0.0f);
    int y = 0;
    for (const char* line : keylines)
        render_string(p.text_x, p.text_y + g * (y += lead), line);

    // "\xB0" is the single Latin-1 byte of the degree sign; the font draws
    // it as one glyph. A UTF-8 literal would be two bytes and two glyphs.
    char buf[128];
    std::snprintf(buf, sizeof buf, "th=%3d\xB0", v.tilt);
    render_string(p.text_x, p.text_y + g * 105, buf);
    std::snprintf(buf, sizeof buf, "ph=%3d\xB0", v.azimuth);
    render_string(p.text_x, p.text_y + g * 120, buf);
    if (g != 1)
        glPixelZoom(1, 1);
}

void print_keylist()
{
    std::fputs(keylist, stderr);
}

// Key list and window overlay.
#include "overlay/text.h"

#include <GL/glut.h>

#include <cstdio>
#include <cstring>

namespace {

// Line height of the 9x15 font.
constexpr int lead = 15;

// The keys and what they do, each line of the key list once: the list on
// the standard error stream has them all, the overlay the mode switches.
struct key_line {
    const char* keys;
    const char* what;
    bool shown;  // in the overlay
};

constexpr key_line keys[] = {
    {"[arrows]", "change viewpoint", false},
    {"[W/S]", "Wireframe/Surface", true},
    {"[P]", "Pyramid/Prism", true},
    {"[T]", "Tree/Solid", true},
    {"[A]", "show/hide Axes", true},
    {"[1/0]", "gamma correction ON/OFF", true},
    {"[ESC]", "quit", false},
};

// The keys with their colon, padded to 6 columns: in the overlay "[W/S]:"
// runs straight into its text, in the list one more space follows.
constexpr int key_column = 6;

// The overlay's rows, one lead apart from the text corner: the mode keys'
// lines from the first row, a row left free, then the tilt and the azimuth.
constexpr int shown_keys = [] {
    int n = 0;
    for (const key_line& k : keys)
        n += k.shown;
    return n;
}();
constexpr int tilt_row = shown_keys + 2;
constexpr int azimuth_row = tilt_row + 1;

// The characters of key line k, one by one to put: "KEYS:" padded with
// spaces to key_column, then gap, then what it does.
template <class Put>
void key_text(const key_line& k, const char* gap, Put put)
{
    int n = 0;
    for (const char* c = k.keys; *c != '\0'; ++c, ++n)
        put(*c);
    put(':');
    for (++n; n < key_column; ++n)
        put(' ');
    for (const char* c = gap; *c != '\0'; ++c)
        put(*c);
    for (const char* c = k.what; *c != '\0'; ++c)
        put(*c);
}

void bitmap_character(char c)
{
    glutBitmapCharacter(GLUT_BITMAP_9_BY_15, static_cast<unsigned char>(c));
}

}  // namespace

void render_string(const target& t, int x, int y, const char* text, int scale)
{
    if (t.picture) {
        if (t.text)
            t.text(t, x, y, scale, text);
        return;
    }
    glRasterPos2i(x, y);
    const int n = static_cast<int>(std::strlen(text));
    for (int i = 0; i < n; ++i)
        bitmap_character(text[i]);
}

void overlay(const frame& f, const target& t)
{
    const view& v = f.v;
    const picture& p = f.p;
    if (!v.text)
        return;
    const int g = p.text_scale;
    // The window's picture's text is never scaled; the call is left out.
    if (g != 1 && !t.picture)
        glPixelZoom(static_cast<float>(g), static_cast<float>(g));
    // Bitmap text takes its colour when the raster position is set.
    t.colour(0.8f, 0.8f, 0.8f);
    // Each key line as render_string draws a line.
    int row = 0;
    for (const key_line& k : keys)
        if (k.shown) {
            const int y = p.text_y + g * lead * ++row;
            if (t.picture) {
                char line[64];
                int n = 0;
                key_text(k, "", [&](char c) { line[n++] = c; });
                line[n] = '\0';
                render_string(t, p.text_x, y, line, g);
            } else {
                glRasterPos2i(p.text_x, y);
                key_text(k, "", bitmap_character);
            }
        }

    // "\xB0" is the single Latin-1 byte of the degree sign; the font draws
    // it as one glyph. A UTF-8 literal would be two bytes and two glyphs.
    char buf[32];
    std::snprintf(buf, sizeof buf, "th=%3d\xB0", v.tilt);
    render_string(t, p.text_x, p.text_y + g * lead * tilt_row, buf, g);
    std::snprintf(buf, sizeof buf, "ph=%3d\xB0", v.azimuth);
    render_string(t, p.text_x, p.text_y + g * lead * azimuth_row, buf, g);
    if (g != 1 && !t.picture)
        glPixelZoom(1, 1);
}

void print_keylist()
{
    // One write, as one message.
    char list[512] = "HSL color model\n";
    std::size_t n = std::strlen(list);
    for (const key_line& k : keys) {
        key_text(k, " ", [&](char c) { list[n++] = c; });
        list[n++] = '\n';
    }
    list[n] = '\0';
    std::fputs(list, stderr);
}

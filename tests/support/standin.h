// Software stand-in for the GL and GLUT calls the program makes.
//
// Linked into the test binaries instead of libGL and libglut. It paints the
// points of each block into an 800x600 RGB image, records the calls, the
// points, the text and the callbacks, and fails the running test at once
// when the program breaks the call protocol: a vertex or colour outside a
// block where it does not belong, a nested or unclosed block, a colour with
// alpha other than 0, a point size other than 1.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace standin {

inline constexpr int width = 800;
inline constexpr int height = 600;

struct rgb8 {
    std::uint8_t r, g, b;
    bool operator==(const rgb8& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const rgb8& o) const { return !(*this == o); }
};

// One emitted vertex and the colour it was drawn in.
struct point {
    int x, y;
    rgb8 colour;
};

// One line of bitmap text: where the raster position was set, the colour it
// took there, and the bytes drawn from it.
struct text {
    int x, y;
    rgb8 colour;
    std::string bytes;
};

// A block of points between glBegin and glEnd.
struct block {
    std::size_t first;  // index of its first point in points()
    std::size_t count;
};

// Thrown by glutMainLoop, so that a test can run the whole start-up and
// look at what it did.
struct main_loop_entered {};

// Forgets every record and paints the image black. Callbacks registered
// earlier stay known.
void reset();

// The calls made since reset, one line each, such as "glBegin(GL_POINTS)";
// glColor4f and glVertex2i inside a block are not listed one by one: see
// points() and blocks().
const std::vector<std::string>& calls();

// Whether points() keeps every vertex (the default); the image is painted
// either way.
void keep_points(bool on);

// Whether anything is recorded at all (the default); off, the stand-in only
// paints its image and checks the protocol, and allocates nothing.
void record(bool on);
const std::vector<point>& points();
const std::vector<block>& blocks();
const std::vector<text>& texts();

rgb8 pixel(int x, int y);
const rgb8* image();  // height rows of width pixels, top row first

// The 8-bit value a framebuffer stores for a colour component.
std::uint8_t to8(float f);

// What was registered with GLUT; the idle function is null when
// unregistered.
struct callbacks {
    void (*display)();
    void (*reshape)(int, int);
    void (*keyboard)(unsigned char, int, int);
    void (*special)(int, int, int);
    void (*idle)();
};
const callbacks& registered();
int redisplays();  // glutPostRedisplay calls since reset

// The screen size that glutGet reports: 1280x1024 until set. Stays across
// reset().
void set_screen(int width, int height);

// The argument count pointer and vector that glutInit was last given.
struct init_args {
    int* argc;
    char** argv;
};
const init_args& glut_init_args();

// Reports a break of the call protocol. Defined apart from the stand-in so
// that each program linking it chooses what a failure does: the tests fail
// the running test (standin_fail.cpp), a build tool stops.
void fail(const std::string& what);

// One glyph of a bitmap font: how far it moves the raster position to the
// right, and the pixels it sets, as (x, y) offsets from the raster position
// with y growing downward.
struct glyph {
    int advance;
    std::vector<std::pair<int, int>> ink;
};

// With a font of 256 glyphs, one per byte, glutBitmapCharacter also paints
// its glyph into the image in the colour the raster position took, clipped
// to the frame, and advances the raster position. Without one (null, the
// default) text is only recorded. The font stays across reset().
void use_font(const std::vector<glyph>* font);

// Fails the running test if a block of points is still open.
void expect_closed(const char* where);

}  // namespace standin

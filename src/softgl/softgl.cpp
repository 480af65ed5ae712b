// Software GL and GLUT: an in-memory frame of points and bitmap text.
#include "softgl/softgl.h"

#include <GL/glut.h>

#include <cmath>
#include <vector>

namespace softgl {
namespace {

int frame_width = width, frame_height = height;
std::vector<rgb8> frame(static_cast<std::size_t>(width) * height);
int zoom = 1;  // glPixelZoom's whole factor, for bitmaps too
rgb8 clear_colour{0, 0, 0};
rgb8 current{255, 255, 255};
bool inblock;
bool points;  // the open block is one of points
int postings;
int rasterx, rastery;  // where the next glyph goes
rgb8 rastercolour{255, 255, 255};  // the colour the raster position took
void (*glyph_pixel)(void*, int, int) = nullptr;
void* glyph_to = nullptr;
callbacks cbs;
init_args initargs;
int screenw = width, screenh = height;
// The hooks, only in the build for the tests and the benchmarks; elsewhere
// there are none, and every call's hook compiles to nothing.
#ifdef SOFTGL_OBSERVER
const observer* obs;
#else
constexpr const observer* obs = nullptr;
#endif

// Glyph g's pixels from the raster position (x, y), each a block of zoom
// pixels a side, handed to paint(x, y) where they lie inside width x height;
// each painted pixel told to the glyph hook too.
template <class Paint>
void glyph_pixels(const glyph& g, int x, int y, int zoom, int width, int height, Paint paint)
{
    for (int r = 0; r < glyph_rows; ++r)
        for (int d = 0; d < glyph_columns; ++d)
            if (g.rows[r] & (0x100 >> d))
                for (int i = 0; i < zoom; ++i)
                    for (int j = 0; j < zoom; ++j) {
                        const int px = x + d * zoom + i, py = y + (r - glyph_ascent) * zoom + j;
                        if (px >= 0 && px < width && py >= 0 && py < height) {
                            paint(px, py);
                            if (glyph_pixel)
                                glyph_pixel(glyph_to, px, py);
                        }
                    }
}

void put(int x, int y, rgb8 c)
{
    if (x >= 0 && x < frame_width && y >= 0 && y < frame_height)
        frame[static_cast<std::size_t>(y) * frame_width + x] = c;
}

}  // namespace

const rgb8* image() { return frame.data(); }
rgb8 pixel(int x, int y) { return frame[static_cast<std::size_t>(y) * frame_width + x]; }
int image_width() { return frame_width; }
int image_height() { return frame_height; }

void set_size(int w, int h)
{
    frame_width = w;
    frame_height = h;
    frame.assign(static_cast<std::size_t>(w) * h, rgb8{0, 0, 0});
}

std::uint8_t to8(float f)
{
    const float c = f > 0 ? (f < 1 ? f : 1) : 0;  // NaN too goes to 0
    // Rounded to the nearest, halves up, as lround would but without a call
    // into the C library, which the web page's build makes slowly: the
    // fraction is taken off exactly, so nothing rounds before the test.
    const float x = c * 255.0f;
    const float whole = std::floor(x);
    return static_cast<std::uint8_t>(x - whole >= 0.5f ? whole + 1 : whole);
}

void reset()
{
    for (rgb8& p : frame)
        p = {0, 0, 0};
    current = {255, 255, 255};
    rasterx = rastery = 0;
    rastercolour = current;
    zoom = 1;
    inblock = points = false;
    postings = 0;
}

rgb8 colour() { return current; }
bool in_block() { return inblock; }
const callbacks& registered() { return cbs; }
int redisplays() { return postings; }
const init_args& glut_init_args() { return initargs; }
#ifdef SOFTGL_OBSERVER
void observe(const observer* o) { obs = o; }
#endif

void on_glyph_pixel(void (*glyph)(void* to, int x, int y), void* to)
{
    glyph_pixel = glyph;
    glyph_to = to;
}

void paint_text(std::uint32_t* picture, int width, int height, int x, int y, const char* text, int zoom,
                std::uint32_t colour)
{
    for (; *text != '\0'; ++text) {
        const glyph& g = font9x15[static_cast<unsigned char>(*text)];
        glyph_pixels(g, x, y, zoom, width, height,
                     [&](int px, int py) { picture[static_cast<std::size_t>(py) * width + px] = colour; });
        x += g.advance * zoom;
    }
}

void set_screen(int w, int h)
{
    screenw = w;
    screenh = h;
}

}  // namespace softgl

using namespace softgl;

namespace {

// Runs the observer's hook of a call, if there is one.
template <class F, class... A>
void hook(F observer::*f, A... a)
{
    if (obs && obs->*f)
        (obs->*f)(a...);
}

}  // namespace

// GL ---------------------------------------------------------------------

void glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    hook(&observer::glClearColor, r, g, b, a);
    clear_colour = {to8(r), to8(g), to8(b)};
}

void glClear(GLbitfield mask)
{
    hook(&observer::glClear, mask);
    if (mask & GL_COLOR_BUFFER_BIT)
        for (rgb8& p : frame)
            p = clear_colour;
}

void glViewport(GLint x, GLint y, GLsizei w, GLsizei h) { hook(&observer::glViewport, x, y, w, h); }
void glLoadIdentity() { hook(&observer::glLoadIdentity); }

void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    hook(&observer::glOrtho, l, r, b, t, n, f);
}

void glPointSize(GLfloat size) { hook(&observer::glPointSize, size); }

void glBegin(GLenum mode)
{
    hook(&observer::glBegin, mode);
    inblock = true;
    points = mode == GL_POINTS;
}

void glEnd()
{
    hook(&observer::glEnd);
    inblock = points = false;
}

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    hook(&observer::glColor4f, r, g, b, a);
    current = {to8(r), to8(g), to8(b)};
}

void glVertex2i(GLint x, GLint y)
{
    hook(&observer::glVertex2i, x, y);
    if (points)
        put(x, y, current);
}

void glRasterPos2i(GLint x, GLint y)
{
    hook(&observer::glRasterPos2i, x, y);
    rasterx = x;
    rastery = y;
    rastercolour = current;
}

void glFlush() { hook(&observer::glFlush); }

void glPixelZoom(GLfloat x, GLfloat y)
{
    hook(&observer::glPixelZoom, x, y);
    zoom = x >= 1 && x == y ? static_cast<int>(x) : 1;
}

// GLUT -------------------------------------------------------------------

void* glutBitmap9By15;

void glutBitmapCharacter(void* font, int character)
{
    hook(&observer::glutBitmapCharacter, font, character);
    if (font != GLUT_BITMAP_9_BY_15 || character < 0 || character > 255)
        return;
    const glyph& g = font9x15[character];
    glyph_pixels(g, rasterx, rastery, zoom, frame_width, frame_height,
                 [](int x, int y) { frame[static_cast<std::size_t>(y) * frame_width + x] = rastercolour; });
    rasterx += g.advance * zoom;
}

void glutInitWindowPosition(int x, int y) { hook(&observer::glutInitWindowPosition, x, y); }
void glutInitWindowSize(int w, int h) { hook(&observer::glutInitWindowSize, w, h); }

void glutInit(int* argc, char** argv)
{
    hook(&observer::glutInit, argc, argv);
    initargs = {argc, argv};
}

int glutGet(GLenum what)
{
    hook(&observer::glutGet, what);
    switch (what) {
    case GLUT_SCREEN_WIDTH:
        return screenw;
    case GLUT_SCREEN_HEIGHT:
        return screenh;
    default:
        return 0;
    }
}

void glutInitDisplayMode(unsigned int mode) { hook(&observer::glutInitDisplayMode, mode); }

int glutCreateWindow(const char* title)
{
    hook(&observer::glutCreateWindow, title);
    return 1;
}

void glutDisplayFunc(void (*f)())
{
    hook(&observer::glutDisplayFunc, f);
    cbs.display = f;
}

void glutReshapeFunc(void (*f)(int, int))
{
    hook(&observer::glutReshapeFunc, f);
    cbs.reshape = f;
}

void glutKeyboardFunc(void (*f)(unsigned char, int, int))
{
    hook(&observer::glutKeyboardFunc, f);
    cbs.keyboard = f;
}

void glutSpecialFunc(void (*f)(int, int, int))
{
    hook(&observer::glutSpecialFunc, f);
    cbs.special = f;
}

void glutIdleFunc(void (*f)())
{
    hook(&observer::glutIdleFunc, f);
    cbs.idle = f;
}

void glutPostRedisplay()
{
    hook(&observer::glutPostRedisplay);
    ++postings;
}

void glutMainLoop() { hook(&observer::glutMainLoop); }

// Software stand-in for GL and GLUT: an in-memory frame, a call log and a
// protocol check.
#include "standin.h"

#include <GL/glut.h>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <sstream>

namespace standin {
namespace {

rgb8 frame[height * width];
rgb8 clear_colour{0, 0, 0};
rgb8 colour{255, 255, 255};
bool inblock;
bool keeping = true;
bool recording = true;
int postings;
const std::vector<glyph>* glyphs;
int rasterx, rastery;  // where the next glyph goes
rgb8 rastercolour;       // the colour the raster position took

std::vector<std::string> log;
std::vector<point> pointlog;
std::vector<block> blocklog;
std::vector<text> textlog;
callbacks cbs;
init_args initargs;
int screenw = 1280, screenh = 1024;

// Collects one message and hands it to fail() at the end of the statement:
// failure() << "what" << value;
struct failure {
    std::ostringstream msg;
    ~failure() { fail(msg.str()); }
    template <class T>
    failure& operator<<(const T& v)
    {
        msg << v;
        return *this;
    }
};

void note(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void note(const char* fmt, ...)
{
    if (!recording)
        return;
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    log.emplace_back(buf);
}

void outside_block(const char* call)
{
    if (inblock)
        failure() << call << " called inside glBegin/glEnd";
}

}  // namespace

void reset()
{
    log.clear();
    pointlog.clear();
    blocklog.clear();
    textlog.clear();
    inblock = false;
    postings = 0;
    colour = {255, 255, 255};
    for (rgb8& p : frame)
        p = {0, 0, 0};
}

const std::vector<std::string>& calls() { return log; }
void keep_points(bool on) { keeping = on; }
void record(bool on) { recording = on; }
const std::vector<point>& points() { return pointlog; }
const std::vector<block>& blocks() { return blocklog; }
const std::vector<text>& texts() { return textlog; }
rgb8 pixel(int x, int y) { return frame[y * width + x]; }
const rgb8* image() { return frame; }
const callbacks& registered() { return cbs; }
int redisplays() { return postings; }
const init_args& glut_init_args() { return initargs; }

void set_screen(int width, int height)
{
    screenw = width;
    screenh = height;
}

std::uint8_t to8(float f)
{
    const float c = f < 0 ? 0 : f > 1 ? 1 : f;
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

void use_font(const std::vector<glyph>* font) { glyphs = font; }

void expect_closed(const char* where)
{
    if (inblock)
        failure() << "block of points still open at " << where;
}

}  // namespace standin

using namespace standin;

// GL ---------------------------------------------------------------------

void glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    outside_block("glClearColor");
    note("glClearColor(%g,%g,%g,%g)", r, g, b, a);
    clear_colour = {to8(r), to8(g), to8(b)};
}

void glClear(GLbitfield mask)
{
    outside_block("glClear");
    note("glClear(%s)", mask == (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) ? "COLOR|DEPTH"
                        : mask == GL_COLOR_BUFFER_BIT                      ? "COLOR"
                                                                           : "?");
    if (mask & GL_COLOR_BUFFER_BIT)
        for (rgb8& p : frame)
            p = clear_colour;
}

void glViewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
    outside_block("glViewport");
    note("glViewport(%d,%d,%d,%d)", x, y, w, h);
}

void glLoadIdentity()
{
    outside_block("glLoadIdentity");
    note("glLoadIdentity()");
}

void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    outside_block("glOrtho");
    note("glOrtho(%g,%g,%g,%g,%g,%g)", l, r, b, t, n, f);
}

void glPointSize(GLfloat size)
{
    outside_block("glPointSize");
    if (size != 1.0f)
        failure() << "glPointSize(" << size << "): every point must be one pixel";
    note("glPointSize(%g)", size);
}

void glBegin(GLenum mode)
{
    if (inblock)
        failure() << "glBegin inside glBegin/glEnd";
    if (mode != GL_POINTS)
        failure() << "glBegin(" << mode << "): only GL_POINTS is drawn";
    note("glBegin(%s)", mode == GL_POINTS ? "GL_POINTS" : "?");
    inblock = true;
    if (recording)
        blocklog.push_back({pointlog.size(), 0});
}

void glEnd()
{
    if (!inblock)
        failure() << "glEnd without glBegin";
    note("glEnd()");
    inblock = false;
}

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    if (a != 0.0f)
        failure() << "glColor4f alpha " << a << ", must be 0";
    if (!inblock)
        note("glColor4f(%.9g,%.9g,%.9g,%g)", r, g, b, a);
    colour = {to8(r), to8(g), to8(b)};
}

void glVertex2i(GLint x, GLint y)
{
    if (!inblock) {
        failure() << "glVertex2i(" << x << ", " << y << ") outside glBegin/glEnd";
        return;
    }
    if (recording) {
        ++blocklog.back().count;
        if (keeping)
            pointlog.push_back({x, y, colour});
    }
    if (x >= 0 && x < width && y >= 0 && y < height)
        frame[y * width + x] = colour;
}

void glRasterPos2i(GLint x, GLint y)
{
    outside_block("glRasterPos2i");
    note("glRasterPos2i(%d,%d)", x, y);
    if (recording)
        textlog.push_back({x, y, colour, {}});
    rasterx = x;
    rastery = y;
    rastercolour = colour;
}

void glFlush()
{
    outside_block("glFlush");
    note("glFlush()");
}

// GLUT -------------------------------------------------------------------

void* glutBitmap9By15;

void glutBitmapCharacter(void* font, int character)
{
    outside_block("glutBitmapCharacter");
    if (font != GLUT_BITMAP_9_BY_15)
        failure() << "glutBitmapCharacter with a font other than 9x15";
    if (character < 0 || character > 255)
        failure() << "glutBitmapCharacter(" << character << "): not a byte";
    if (recording) {
        if (textlog.empty())
            failure() << "glutBitmapCharacter before any glRasterPos2i";
        else
            textlog.back().bytes.push_back(static_cast<char>(character));
    }
    if (!glyphs || character < 0 || character >= static_cast<int>(glyphs->size()))
        return;
    const glyph& g = (*glyphs)[character];
    for (const auto& [dx, dy] : g.ink) {
        const int x = rasterx + dx, y = rastery + dy;
        if (x >= 0 && x < width && y >= 0 && y < height)
            frame[y * width + x] = rastercolour;
    }
    rasterx += g.advance;
}

void glutInitWindowPosition(int x, int y) { note("glutInitWindowPosition(%d,%d)", x, y); }
void glutInitWindowSize(int w, int h) { note("glutInitWindowSize(%d,%d)", w, h); }

void glutInit(int* argc, char** argv)
{
    note("glutInit(%d,%s)", *argc, *argc > 0 ? argv[0] : "");
    initargs = {argc, argv};
}

int glutGet(GLenum what)
{
    switch (what) {
    case GLUT_SCREEN_WIDTH:
        note("glutGet(GLUT_SCREEN_WIDTH)");
        return screenw;
    case GLUT_SCREEN_HEIGHT:
        note("glutGet(GLUT_SCREEN_HEIGHT)");
        return screenh;
    default:
        failure() << "glutGet(" << what << "): not stood in";
        return 0;
    }
}

void glutInitDisplayMode(unsigned int mode) { note("glutInitDisplayMode(%u)", mode); }

int glutCreateWindow(const char* title)
{
    note("glutCreateWindow(\"%s\")", title);
    return 1;
}

void glutDisplayFunc(void (*f)())
{
    note("glutDisplayFunc");
    cbs.display = f;
}

void glutReshapeFunc(void (*f)(int, int))
{
    note("glutReshapeFunc");
    cbs.reshape = f;
}

void glutKeyboardFunc(void (*f)(unsigned char, int, int))
{
    note("glutKeyboardFunc");
    cbs.keyboard = f;
}

void glutSpecialFunc(void (*f)(int, int, int))
{
    note("glutSpecialFunc");
    cbs.special = f;
}

void glutIdleFunc(void (*f)())
{
    note(f ? "glutIdleFunc(idle)" : "glutIdleFunc(NULL)");
    cbs.idle = f;
}

void glutPostRedisplay()
{
    note("glutPostRedisplay()");
    ++postings;
}

void glutMainLoop()
{
    note("glutMainLoop()");
    throw main_loop_entered{};
}

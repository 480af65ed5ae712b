// The tests' GL and GLUT: softgl's picture, with a call log, records of
// points, blocks and text, and a protocol check that fails the running test.
#include "standin.h"

#include <GL/glut.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <sstream>

namespace standin {
namespace {

// With this off, vertex still counts the points of each block but stores none of them.
bool keeping = true;
// With this off, nothing is logged, but the protocol checks still run.
bool recording = true;

std::vector<std::string> log;
std::vector<point> pointlog;
std::vector<block> blocklog;
std::vector<text> textlog;

// Collects one message and fails the running test with it at the end of
// the statement: failure() << "what" << value;
struct failure {
    std::ostringstream msg;
    ~failure() { ADD_FAILURE() << msg.str(); }
    template <class T>
    failure& operator<<(const T& v)
    {
        msg << v;
        return *this;
    }
};

// The attribute lets the compiler check the arguments against the format, as it does for printf.
void note(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void note(const char* fmt, ...)
{
    if (!recording)
        return;
    // A longer entry is cut to 255 characters; vsnprintf still ends it with a zero.
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    log.emplace_back(buf);
}

// The failure does not stop the test, so the call is logged and carried out as usual.
void outside_block(const char* call)
{
    if (softgl::in_block())
        failure() << call << " called inside glBegin/glEnd";
}

// The watch on each call, run by softgl before the call does its work.

void clear_color(float r, float g, float b, float a)
{
    outside_block("glClearColor");
    note("glClearColor(%g,%g,%g,%g)", r, g, b, a);
}

void clear(unsigned mask)
{
    outside_block("glClear");
    note("glClear(%s)", mask == (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) ? "COLOR|DEPTH"
                        : mask == GL_COLOR_BUFFER_BIT                      ? "COLOR"
                                                                           : "?");
}

void viewport(int x, int y, int w, int h)
{
    outside_block("glViewport");
    note("glViewport(%d,%d,%d,%d)", x, y, w, h);
}

void load_identity()
{
    outside_block("glLoadIdentity");
    note("glLoadIdentity()");
}

void ortho(double l, double r, double b, double t, double n, double f)
{
    outside_block("glOrtho");
    note("glOrtho(%g,%g,%g,%g,%g,%g)", l, r, b, t, n, f);
}

void point_size(float size)
{
    outside_block("glPointSize");
    if (size != 1.0f)
        failure() << "glPointSize(" << size << "): every point must be one pixel";
    note("glPointSize(%g)", size);
}

// softgl has not opened the block yet when this runs, so in_block still tells of an earlier one
// left open.
void begin(unsigned mode)
{
    if (softgl::in_block())
        failure() << "glBegin inside glBegin/glEnd";
    if (mode != GL_POINTS)
        failure() << "glBegin(" << mode << "): only GL_POINTS is drawn";
    note("glBegin(%s)", mode == GL_POINTS ? "GL_POINTS" : "?");
    // The entry holds the index of the block's first point and a count that vertex raises. After a
    // first block of 3 stored points, the next one starts at 3.
    if (recording)
        blocklog.push_back({pointlog.size(), 0});
}

void end()
{
    if (!softgl::in_block())
        failure() << "glEnd without glBegin";
    note("glEnd()");
}

// Colours set inside a block stay out of the call log, because each stored point carries its own.
// Outside, nine significant digits are enough to tell any two floats apart.
void color(float r, float g, float b, float a)
{
    if (a != 0.0f)
        failure() << "glColor4f alpha " << a << ", must be 0";
    if (!softgl::in_block())
        note("glColor4f(%.9g,%.9g,%.9g,%g)", r, g, b, a);
}

void vertex(int x, int y)
{
    if (!softgl::in_block()) {
        failure() << "glVertex2i(" << x << ", " << y << ") outside glBegin/glEnd";
        // Without this return, a stray vertex would be counted in the previous block, or reach for
        // the last entry of an empty list.
        return;
    }
    if (recording) {
        ++blocklog.back().count;
        if (keeping)
            pointlog.push_back({x, y, softgl::colour()});
    }
}

void raster_pos(int x, int y)
{
    outside_block("glRasterPos2i");
    note("glRasterPos2i(%d,%d)", x, y);
    // Opens an empty text in the current colour, as GL fixes the colour of bitmap text when the
    // raster position is set. bitmap_character then appends to it, so each position starts a new
    // text.
    if (recording)
        textlog.push_back({x, y, softgl::colour(), {}});
}

void flush()
{
    outside_block("glFlush");
    note("glFlush()");
}

void pixel_zoom(float x, float y)
{
    outside_block("glPixelZoom");
    note("glPixelZoom(%g,%g)", x, y);
}

void bitmap_character(void* font, int character)
{
    outside_block("glutBitmapCharacter");
    if (font != GLUT_BITMAP_9_BY_15)
        failure() << "glutBitmapCharacter with a font other than 9x15";
    if (character < 0 || character > 255)
        failure() << "glutBitmapCharacter(" << character << "): not a byte";
    if (recording) {
        // A character needs a text to join, so one that comes before any position fails the test
        // instead of touching an empty list.
        if (textlog.empty())
            failure() << "glutBitmapCharacter before any glRasterPos2i";
        else
            textlog.back().bytes.push_back(static_cast<char>(character));
    }
}

void init_window_position(int x, int y) { note("glutInitWindowPosition(%d,%d)", x, y); }
void init_window_size(int w, int h) { note("glutInitWindowSize(%d,%d)", w, h); }
// argv[0] is read only if the count says that it exists.
void init(int* argc, char** argv) { note("glutInit(%d,%s)", *argc, *argc > 0 ? argv[0] : ""); }
// This only checks and logs the question; having no return value, it leaves the answer to softgl.
void get(unsigned what)
{
    if (what == GLUT_SCREEN_WIDTH)
        note("glutGet(GLUT_SCREEN_WIDTH)");
    else if (what == GLUT_SCREEN_HEIGHT)
        note("glutGet(GLUT_SCREEN_HEIGHT)");
    else
        failure() << "glutGet(" << what << "): the program asks only for the screen size";
}

void init_display_mode(unsigned mode) { note("glutInitDisplayMode(%u)", mode); }
void create_window(const char* title) { note("glutCreateWindow(\"%s\")", title); }
void display_func(void (*)()) { note("glutDisplayFunc"); }
void reshape_func(void (*)(int, int)) { note("glutReshapeFunc"); }
void keyboard_func(void (*)(unsigned char, int, int)) { note("glutKeyboardFunc"); }
void special_func(void (*)(int, int, int)) { note("glutSpecialFunc"); }
// The log tells setting a handler from removing one, so tests can follow when idling starts and
// stops.
void idle_func(void (*f)()) { note(f ? "glutIdleFunc(idle)" : "glutIdleFunc(NULL)"); }
void post_redisplay() { note("glutPostRedisplay()"); }

// The real main loop does not return, so the exception is what hands control back to
// start_program. The note comes first, which leaves glutMainLoop() in the log.
void main_loop()
{
    note("glutMainLoop()");
    throw main_loop_entered{};
}

softgl::observer make_watch()
{
    // The braces clear every hook, so one not assigned below is null. Assigning by name keeps this
    // independent of the order of the fields.
    softgl::observer o{};
    o.glClearColor = clear_color;
    o.glClear = clear;
    o.glViewport = viewport;
    o.glLoadIdentity = load_identity;
    o.glOrtho = ortho;
    o.glPointSize = point_size;
    o.glBegin = begin;
    o.glEnd = end;
    o.glColor4f = color;
    o.glVertex2i = vertex;
    o.glRasterPos2i = raster_pos;
    o.glFlush = flush;
    o.glPixelZoom = pixel_zoom;
    o.glutBitmapCharacter = bitmap_character;
    o.glutInitWindowPosition = init_window_position;
    o.glutInitWindowSize = init_window_size;
    o.glutInit = init;
    o.glutGet = get;
    o.glutInitDisplayMode = init_display_mode;
    o.glutCreateWindow = create_window;
    o.glutDisplayFunc = display_func;
    o.glutReshapeFunc = reshape_func;
    o.glutKeyboardFunc = keyboard_func;
    o.glutSpecialFunc = special_func;
    o.glutIdleFunc = idle_func;
    o.glutPostRedisplay = post_redisplay;
    o.glutMainLoop = main_loop;
    return o;
}

// softgl is handed the address of this object, so it has static storage. It must stay above
// watching, since objects in one file are initialised in the order of their definitions.
const softgl::observer watch = make_watch();

// Every test binary watches from the start, before any test runs.
const bool watching = (softgl::observe(&watch), true);

}  // namespace

// Clears the records and softgl's state together, so that they describe the same frame. The
// keep_points and record switches stay as they were set.
void reset()
{
    log.clear();
    pointlog.clear();
    blocklog.clear();
    textlog.clear();
    softgl::reset();
}

// Returns the live list, as points, blocks and texts do: a test that compares two frames must copy
// the first before reset empties it.
const std::vector<std::string>& calls() { return log; }
void keep_points(bool on) { keeping = on; }
void record(bool on) { recording = on; }
const std::vector<point>& points() { return pointlog; }
const std::vector<block>& blocks() { return blocklog; }
const std::vector<text>& texts() { return textlog; }

// A missing glEnd breaks no rule at any single call if nothing follows it, so it has to be looked
// for at the end.
void expect_closed(const char* where)
{
    if (softgl::in_block())
        failure() << "block of points still open at " << where;
}

}  // namespace standin

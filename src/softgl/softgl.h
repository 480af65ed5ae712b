// Software GL and GLUT: the calls the program makes, carried out into an
// RGB image in memory instead of a window, 800x600 unless set otherwise.
//
// Linked in place of libGL and libglut, it defines those calls under their
// own names. It paints single points and 9x15 bitmap text, keeps the
// callbacks registered with it and counts the redisplays asked for. The
// rest (viewport, matrices, window set-up) is accepted and changes nothing,
// since the picture's pixel grid is its own. It allocates only when the
// image's size is set, and its main loop returns at once: its caller
// drives the callbacks.
//
// The calls and what they do here:
//   glClearColor, glClear           the clear colour, the image filled with it
//   glColor4f                       the current colour, each component to8()
//   glBegin(GL_POINTS), glEnd       a block of points; other modes draw nothing
//   glVertex2i                      inside a block of points, paints its pixel
//                                   in the current colour; off the image or
//                                   outside a block, nothing
//   glRasterPos2i                   where the next glyph goes; takes the
//                                   current colour for the text
//   glutBitmapCharacter             with GLUT_BITMAP_9_BY_15, paints the
//                                   byte's glyph of font9x15, clipped to the
//                                   image, and advances the raster position;
//                                   with any other font or value, nothing
//   glPixelZoom(g, g)               a whole g >= 1 scales the glyphs (unlike
//                                   GL, whose bitmaps it leaves alone): each
//                                   glyph pixel a g x g block, rows and the
//                                   advance g times as far apart; any other
//                                   zoom draws them unscaled
//   glutInit                        keeps its arguments (glut_init_args)
//   glutGet                         GLUT_SCREEN_WIDTH and _HEIGHT: the
//                                   screen's size (set_screen); else 0
//   glut*Func                       keep the callback (registered); a null
//                                   idle function unregisters idle
//   glutPostRedisplay               counted (redisplays)
//   glutMainLoop                    returns
//   glViewport, glLoadIdentity, glOrtho, glPointSize, glFlush,
//   glutInitWindowPosition, glutInitWindowSize, glutInitDisplayMode,
//   glutCreateWindow (returns 1)    nothing
#pragma once

#include <cstdint>

namespace softgl {

inline constexpr int width = 800;
inline constexpr int height = 600;

struct rgb8 {
    std::uint8_t r, g, b;
    bool operator==(const rgb8& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const rgb8& o) const { return !(*this == o); }
};

// The picture: image_height() rows of image_width() pixels, top row first;
// width x height until set_size.
const rgb8* image();
rgb8 pixel(int x, int y);  // 0 <= x < image_width(), 0 <= y < image_height()
int image_width();
int image_height();

// Makes the image w x h pixels (both at least 1), all black. Stays across
// reset().
void set_size(int w, int h);

// The 8-bit value the image stores for a colour component: f clamped to
// [0, 1] (NaN counts as 0), times 255, rounded to the nearest integer,
// halves up.
std::uint8_t to8(float f);

// Paints the image black, makes white the current colour, puts the raster
// position at (0, 0), closes an open block and sets the redisplay count to
// 0, and the zoom to 1. The clear colour and the callbacks stay.
void reset();

rgb8 colour();   // the current colour (white after reset)
bool in_block();  // between glBegin and glEnd

// What was registered with GLUT; null where nothing was, or idle after it
// was unregistered.
struct callbacks {
    void (*display)();
    void (*reshape)(int, int);
    void (*keyboard)(unsigned char, int, int);
    void (*special)(int, int, int);
    void (*idle)();
};
const callbacks& registered();
int redisplays();  // glutPostRedisplay calls since reset

// The argument count pointer and vector that glutInit was last given.
struct init_args {
    int* argc;
    char** argv;
};
const init_args& glut_init_args();

// The screen size that glutGet reports: the image's, 800x600, until set.
// Stays across reset().
void set_screen(int width, int height);

// One glyph of the 9x15 bitmap font: how far it moves the raster position
// to the right, and its pixels, 15 rows of 9. Row r lies r - 11 rows below
// the raster position (rows[11] on it, rows[0] 11 above, rows[14] 3 below),
// and bit 0x100 >> d of a row is the column d to the right of it.
inline constexpr int glyph_rows = 15;
inline constexpr int glyph_columns = 9;
inline constexpr int glyph_ascent = 11;  // rows above the raster position
struct glyph {
    std::uint8_t advance;
    std::uint16_t rows[glyph_rows];
};

// GLUT_BITMAP_9_BY_15 as freeglut draws it, one glyph per byte.
extern const glyph font9x15[256];

// Where the glyphs tell their pixels as they are painted: glyph(to, x, y)
// for each pixel of a glyph that glutBitmapCharacter paints on the image,
// so that a caller learns which pixels the text covers from the text's own
// drawing. null: none, the default. Stays across reset().
void on_glyph_pixel(void (*glyph)(void* to, int x, int y), void* to);

// Paints text as glutBitmapCharacter paints it byte by byte from the raster
// position (x, y), each glyph pixel a block of zoom pixels a side (zoom at
// least 1), but into picture, width x height words rows top first, in the
// word colour, clipped to it; each pixel painted is told to the glyph hook
// (on_glyph_pixel) as well. For a caller that draws its frame into a
// picture of its own (the web page).
void paint_text(std::uint32_t* picture, int width, int height, int x, int y, const char* text, int zoom,
                std::uint32_t colour);

// Hooks into the calls, for a caller that watches them (the tests record
// and check every call, the icon tool notes where points land). Each hook
// that is set runs first thing in the call of its name, with its
// arguments, before the call changes anything; a hook may throw, and the
// call then does nothing. Unset hooks cost a test of a pointer.
struct observer {
    void (*glClearColor)(float r, float g, float b, float a);
    void (*glClear)(unsigned mask);
    void (*glViewport)(int x, int y, int w, int h);
    void (*glLoadIdentity)();
    void (*glOrtho)(double l, double r, double b, double t, double n, double f);
    void (*glPointSize)(float size);
    void (*glBegin)(unsigned mode);
    void (*glEnd)();
    void (*glColor4f)(float r, float g, float b, float a);
    void (*glVertex2i)(int x, int y);
    void (*glRasterPos2i)(int x, int y);
    void (*glFlush)();
    void (*glPixelZoom)(float x, float y);
    void (*glutBitmapCharacter)(void* font, int character);
    void (*glutInitWindowPosition)(int x, int y);
    void (*glutInitWindowSize)(int w, int h);
    void (*glutInit)(int* argc, char** argv);
    void (*glutGet)(unsigned what);
    void (*glutInitDisplayMode)(unsigned mode);
    void (*glutCreateWindow)(const char* title);
    void (*glutDisplayFunc)(void (*f)());
    void (*glutReshapeFunc)(void (*f)(int, int));
    void (*glutKeyboardFunc)(void (*f)(unsigned char, int, int));
    void (*glutSpecialFunc)(void (*f)(int, int, int));
    void (*glutIdleFunc)(void (*f)());
    void (*glutPostRedisplay)();
    void (*glutMainLoop)();
};

// Installs the hooks (kept by pointer; null: none, the default). Only the
// build for the tests and the benchmarks (softgl_observed, which defines
// SOFTGL_OBSERVER) has it; the page and the icon tool have no hooks.
#ifdef SOFTGL_OBSERVER
void observe(const observer* o);
#endif

}  // namespace softgl

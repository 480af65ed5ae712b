// softgl on its own, without the tests' watch: points, the clear colour,
// colour values, text at the raster position and at the image's edges, the
// callbacks and the redisplay count, and the observer's hooks.
#include "softgl/softgl.h"

#include <GL/glut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using softgl::rgb8;

constexpr rgb8 black{0, 0, 0};

// The pixels that differ from black, as a picture of their own.
std::vector<rgb8> snapshot()
{
    return std::vector<rgb8>(softgl::image(), softgl::image() + softgl::width * softgl::height);
}

int painted()
{
    int n = 0;
    for (int i = 0; i < softgl::width * softgl::height; ++i)
        n += softgl::image()[i] != black;
    return n;
}

TEST(Softgl, ColourValuesRoundToTheNearest8BitValue)
{
    struct row {
        float f;
        int want;
    };
    // f * 255, rounded; outside [0, 1] clamped first, NaN as 0.
    const row rows[] = {
        {0.0f, 0},   {1.0f, 255}, {0.3125f, 80},  // 79.6875
        {0.8f, 204},                               // 204.000003
        {0.5f, 128},                               // 127.5: halves round up
        {0.2f, 51},  {0.6f, 153}, {1.0f / 255, 1}, {0.4f / 255, 0}, {0.6f / 255, 1},
        {-0.25f, 0}, {1.5f, 255}, {std::nanf(""), 0},
    };
    for (const row& r : rows)
        EXPECT_EQ(softgl::to8(r.f), r.want) << r.f;
}

TEST(Softgl, PointsInsideABlockOfPointsPaintTheirPixel)
{
    softgl::reset();
    glBegin(GL_POINTS);
    glColor4f(0.2f, 0.4f, 0.6f, 0.0f);
    glVertex2i(10, 20);
    glVertex2i(0, 0);
    glVertex2i(799, 599);
    // Off the image: nothing, and nothing wraps to another row.
    for (const auto& p : {std::pair(-1, 0), std::pair(800, 0), std::pair(0, -1), std::pair(0, 600),
                          std::pair(800, 599), std::pair(-1, 1), std::pair(100000, -100000)})
        glVertex2i(p.first, p.second);
    glColor4f(1.0f, 0.0f, 0.0f, 0.0f);
    glVertex2i(10, 20);  // a later point covers an earlier one
    glEnd();
    EXPECT_EQ(softgl::pixel(10, 20), (rgb8{255, 0, 0}));
    EXPECT_EQ(softgl::pixel(0, 0), (rgb8{51, 102, 153}));
    EXPECT_EQ(softgl::pixel(799, 599), (rgb8{51, 102, 153}));
    EXPECT_EQ(softgl::image()[599 * 800 + 799], (rgb8{51, 102, 153})) << "rows top first";
    EXPECT_EQ(painted(), 3);
    EXPECT_EQ(softgl::colour(), (rgb8{255, 0, 0}));
}

TEST(Softgl, VerticesOutsideABlockOfPointsPaintNothing)
{
    softgl::reset();
    EXPECT_FALSE(softgl::in_block());
    glVertex2i(5, 5);
    glBegin(GL_LINES);
    EXPECT_TRUE(softgl::in_block());
    glVertex2i(6, 6);
    glVertex2i(7, 7);
    glEnd();
    EXPECT_FALSE(softgl::in_block());
    glVertex2i(8, 8);
    EXPECT_EQ(painted(), 0);
}

TEST(Softgl, ClearPaintsTheClearColourAndResetPaintsBlackAndWhite)
{
    glClearColor(0.3125f, 0.8f, 1.0f, 1.0f);
    softgl::reset();
    glClear(GL_DEPTH_BUFFER_BIT);
    EXPECT_EQ(painted(), 0) << "only the colour buffer is the image";
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const auto& p : {std::pair(0, 0), std::pair(799, 0), std::pair(0, 599), std::pair(799, 599)})
        EXPECT_EQ(softgl::pixel(p.first, p.second), (rgb8{80, 204, 255}));
    EXPECT_EQ(painted(), 800 * 600);

    // The clear colour stays across reset; the current colour is white.
    glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
    softgl::reset();
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(softgl::colour(), (rgb8{255, 255, 255}));
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(softgl::pixel(400, 300), (rgb8{80, 204, 255}));
}

// Text is checked against the real freeglut in the window tests; here:
// where a glyph goes, in which colour, how far it moves on, and the cut at
// the image's edges.
TEST(Softgl, TextInTheRasterPositionsColourAdvancesAndIsCutAtTheEdges)
{
    softgl::reset();
    glColor4f(1.0f, 0.0f, 0.0f, 0.0f);
    glRasterPos2i(100, 50);
    glColor4f(0.0f, 1.0f, 0.0f, 0.0f);  // too late for this text
    glutBitmapCharacter(GLUT_BITMAP_9_BY_15, 'H');
    const std::vector<rgb8> one = snapshot();
    int n = 0, bottom = -1;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (one[y * 800 + x] != black) {
                ++n;
                bottom = y;
                EXPECT_EQ(one[y * 800 + x], (rgb8{255, 0, 0})) << "(" << x << ", " << y << ")";
                // The 9x15 cell: 9 columns from the raster position, 11
                // rows above it to 3 below.
                EXPECT_TRUE(x >= 100 && x <= 108 && y >= 39 && y <= 53) << "(" << x << ", " << y << ")";
            }
    EXPECT_GT(n, 10) << "H draws pixels";
    EXPECT_EQ(bottom, 50) << "H stands on the raster position's row";

    // A second H goes 9 pixels to the right, the same shape.
    glutBitmapCharacter(GLUT_BITMAP_9_BY_15, 'H');
    for (int y = 0; y < 600; ++y)
        for (int x = 100; x < 109; ++x)
            EXPECT_EQ(softgl::pixel(x + 9, y), one[y * 800 + x]) << "(" << x << ", " << y << ")";

    // Other fonts and values that are no byte draw nothing and do not move.
    softgl::reset();
    glRasterPos2i(100, 50);
    static int another_font;
    glutBitmapCharacter(&another_font, 'H');
    glutBitmapCharacter(GLUT_BITMAP_9_BY_15, 256);
    glutBitmapCharacter(GLUT_BITMAP_9_BY_15, -1);
    EXPECT_EQ(painted(), 0);
    glColor4f(1.0f, 0.0f, 0.0f, 0.0f);
    glRasterPos2i(100, 50);
    glutBitmapCharacter(GLUT_BITMAP_9_BY_15, 'H');
    EXPECT_TRUE(snapshot() == one);

    // At the corners the glyph is cut to the image: each pixel inside is
    // the one of the H at (100, 50), moved.
    struct corner {
        int x, y;
    };
    for (const corner c : {corner{-4, 5}, corner{795, 599}, corner{-8, 600 + 2}, corner{796, 40}}) {
        softgl::reset();
        glColor4f(1.0f, 0.0f, 0.0f, 0.0f);
        glRasterPos2i(c.x, c.y);
        glutBitmapCharacter(GLUT_BITMAP_9_BY_15, 'H');
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const int fx = x - c.x + 100, fy = y - c.y + 50;
                const bool in = fx >= 0 && fx < 800 && fy >= 0 && fy < 600;
                ASSERT_EQ(softgl::pixel(x, y), in ? one[fy * 800 + fx] : black)
                    << "H at (" << c.x << ", " << c.y << "), pixel (" << x << ", " << y << ")";
            }
    }
}

void display() {}
void reshape(int, int) {}
void keyboard(unsigned char, int, int) {}
void special(int, int, int) {}
void idle() {}

TEST(Softgl, CallbacksArgumentsRedisplaysAndAMainLoopThatReturns)
{
    char a0[] = "hslview", a1[] = "-iconic";
    char* argv[] = {a0, a1, nullptr};
    int argc = 2;
    glutInit(&argc, argv);
    EXPECT_EQ(softgl::glut_init_args().argc, &argc);
    EXPECT_EQ(softgl::glut_init_args().argv, argv);
    EXPECT_EQ(argc, 2) << "the command line is left as it came";
    EXPECT_EQ(glutCreateWindow("HSL color model"), 1);

    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    glutIdleFunc(idle);
    const softgl::callbacks& cb = softgl::registered();
    EXPECT_EQ(cb.display, &display);
    EXPECT_EQ(cb.reshape, &reshape);
    EXPECT_EQ(cb.keyboard, &keyboard);
    EXPECT_EQ(cb.special, &special);
    EXPECT_EQ(cb.idle, &idle);
    glutIdleFunc(nullptr);
    EXPECT_EQ(cb.idle, nullptr) << "unregistered";

    softgl::reset();
    EXPECT_EQ(softgl::redisplays(), 0);
    glutPostRedisplay();
    glutPostRedisplay();
    glutPostRedisplay();
    EXPECT_EQ(softgl::redisplays(), 3);
    glutMainLoop();
    softgl::reset();
    EXPECT_EQ(softgl::redisplays(), 0);
    EXPECT_EQ(cb.display, &display) << "callbacks stay across reset";
}

// The observer: each hook sees its call's arguments before the call acts,
// and a hook that throws leaves its call undone.
std::string seen;
rgb8 colour_before;
bool block_before;

void on_colour(float r, float g, float b, float a)
{
    seen += "colour " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " +
            std::to_string(a) + ";";
    colour_before = softgl::colour();
}
void on_begin(unsigned mode)
{
    seen += "begin " + std::to_string(mode) + ";";
    block_before = softgl::in_block();
}
void on_vertex(int x, int y) { seen += "vertex " + std::to_string(x) + " " + std::to_string(y) + ";"; }
struct refused {};
void on_clear(unsigned) { throw refused{}; }
void on_main_loop() { seen += "main loop;"; }

TEST(Softgl, ObserverHooksRunFirstWithTheArguments)
{
    softgl::observer o{};
    o.glColor4f = on_colour;
    o.glBegin = on_begin;
    o.glVertex2i = on_vertex;
    o.glClear = on_clear;
    o.glutMainLoop = on_main_loop;
    softgl::reset();
    seen.clear();
    softgl::observe(&o);
    glColor4f(0.0f, 0.5f, 1.0f, 0.0f);
    glBegin(GL_POINTS);
    glVertex2i(3, 4);
    glEnd();  // no hook set: runs as always
    glutMainLoop();
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    EXPECT_THROW(glClear(GL_COLOR_BUFFER_BIT), refused);
    softgl::observe(nullptr);
    glColor4f(0.0f, 0.0f, 0.0f, 0.0f);  // no observer: not seen

    EXPECT_EQ(seen, "colour 0.000000 0.500000 1.000000 0.000000;begin 0;vertex 3 4;main loop;");
    EXPECT_EQ(colour_before, (rgb8{255, 255, 255})) << "the hook ran before the colour changed";
    EXPECT_FALSE(block_before) << "the hook ran before the block opened";
    EXPECT_EQ(softgl::pixel(3, 4), (rgb8{0, 128, 255}));
    EXPECT_EQ(softgl::pixel(0, 0), black) << "the refused clear painted nothing";
}

}  // namespace

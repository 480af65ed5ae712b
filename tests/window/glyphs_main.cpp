// Glyph helper: draws every byte of GLUT_BITMAP_9_BY_15 through the real
// freeglut and OpenGL, white on black, one glyph per cell of the glyph
// sheet, and writes each glyph's advance to standard output as one line of
// 256 numbers once the sheet is drawn. It then waits until it is stopped.
#include <GL/glut.h>

#include <cstdio>

#include "glyphsheet.h"

namespace {

void reshape(int width, int height)
{
    // One unit a pixel, y downward, integer points on pixel centres.
    glViewport(0, 0, width, height);
    glLoadIdentity();
    glOrtho(-0.5, width - 0.5, height - 0.5, -0.5, -1.0, 1.0);
}

void draw()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 0);
    int advance[256];
    for (int c = 0; c < 256; ++c) {
        glRasterPos2i(sheet::origin_x(c), sheet::origin_y(c));
        GLfloat before[4], after[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, before);
        glutBitmapCharacter(GLUT_BITMAP_9_BY_15, c);
        glGetFloatv(GL_CURRENT_RASTER_POSITION, after);
        advance[c] = static_cast<int>(after[0] - before[0]);
    }
    glFinish();
    for (int c = 0; c < 256; ++c)
        std::printf("%d%c", advance[c], c == 255 ? '\n' : ' ');
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(sheet::size, sheet::size);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_SINGLE);
    glutCreateWindow(sheet::title);
    glutDisplayFunc(draw);
    glutReshapeFunc(reshape);
    glutMainLoop();
}

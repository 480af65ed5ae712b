// GL and GLUT calls that do nothing, so that a benchmark measures the
// program's own work for a frame and nothing of the graphics library's.
#include <GL/glut.h>

// Defeats dead-code elimination of the calls' arguments.
volatile int sink;

void glClearColor(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glClear(GLbitfield) {}
void glViewport(GLint, GLint, GLsizei, GLsizei) {}
void glLoadIdentity() {}
void glOrtho(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}
void glPointSize(GLfloat) {}
void glBegin(GLenum) {}
void glEnd() {}
void glColor4f(GLfloat r, GLfloat, GLfloat, GLfloat) { sink = static_cast<int>(r); }
void glVertex2i(GLint x, GLint) { sink = x; }
void glRasterPos2i(GLint, GLint) {}
void glFlush() {}
void glPixelZoom(GLfloat, GLfloat) {}

void* glutBitmap9By15;
void glutBitmapCharacter(void*, int c) { sink = c; }
void glutInitWindowPosition(int, int) {}
void glutInitWindowSize(int, int) {}
void glutInit(int*, char**) {}
void glutInitDisplayMode(unsigned int) {}
int glutCreateWindow(const char*) { return 1; }
void glutDisplayFunc(void (*)()) {}
void glutReshapeFunc(void (*)(int, int)) {}
void glutKeyboardFunc(void (*)(unsigned char, int, int)) {}
void glutSpecialFunc(void (*)(int, int, int)) {}
void glutIdleFunc(void (*)()) {}
void glutPostRedisplay() {}
void glutMainLoop() {}

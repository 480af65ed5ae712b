// The window: one-time graphics set-up, the reshape and idle callbacks, and
// start-up, which opens the window and hands control to the GLUT main loop.
#pragma once

// Clear colour and a first pixel mapping; called once, right after the
// window exists.
void init();

// Reshape callback: the window's coordinates become pixel coordinates, one
// unit per pixel, y growing downward, integer points on pixel centres. The
// picture itself keeps its size and place.
void resize(int width, int height);

// Idle callback: asks for one redisplay and unregisters itself. It is
// registered only while a frame is pending, and the redisplay it asks for
// waits while the window cannot be seen, so the program uses no CPU while
// nothing changes or nothing can be drawn.
void idle();

// The parts of a window geometry string, "WIDTHxHEIGHT+X+Y" with any part
// left out, that the string gives. An offset from the right or bottom
// counts from that edge of the screen to the same edge of the window, so
// "-0-0" puts the window in the bottom right corner.
struct geometry {
    bool has_width, has_height, has_x, has_y;
    unsigned width, height;
    int x, y;
    bool from_right, from_bottom;
};

// Reads a geometry string as the window system does. The desktop program
// supplies Xlib's parser; a build without X has no window options.
using geometry_reader = geometry (*)(const char* text);

// Start-up up to the main loop: default view state, the key list on stderr,
// the window, the callbacks. The first frame is pending.
//
// The command line goes to glutInit unchanged. With a reader, a -geometry
// option is also read, and where glutInit took from it a window that cannot
// be opened, the window is requested again after glutInit: a size the
// option leaves out keeps 800x600, a width or height is kept between 1 pixel
// and the screen's size, and offsets from the right or bottom count with that
// size. (freeglut takes a size even from a geometry without one, and a size
// beyond the screen opens a window that the GL cannot draw.)
void start(int* argc, char** argv, geometry_reader read = nullptr);

// start, then the GLUT main loop. Never returns: the process ends with
// exit(0) should the main loop ever come back.
[[noreturn]] void run(int* argc, char** argv, geometry_reader read = nullptr);

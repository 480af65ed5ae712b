// The window: one-time graphics set-up, the reshape callback, and start-up,
// which opens the window and hands control to the GLUT main loop.
#pragma once

#include "app/options.h"

// The background, each of red, green and blue: dark grey.
inline constexpr float background_grey = 0.3125f;

// Clear colour and a first pixel mapping; called once, right after the
// window exists.
void init();

// Reshape callback: the window's coordinates become pixel coordinates, one
// unit per pixel, y growing downward, integer points on pixel centres. The
// picture itself keeps its size and place.
void resize(int width, int height);

// Start-up up to the main loop: default view state, the key list on stderr,
// the window, the callbacks. The first frame is pending.
//
// The command line goes to glutInit unchanged. With a reader, a -geometry
// option is also read, and where glutInit took from it a window that cannot
// be opened, the window is requested again after glutInit (correct_window).
void start(int* argc, char** argv, geometry_reader read = nullptr);

// start, then the GLUT main loop. Never returns: the process ends with
// exit(0) should the main loop ever come back.
[[noreturn]] void run(int* argc, char** argv, geometry_reader read = nullptr);

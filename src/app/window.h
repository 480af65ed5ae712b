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

// Start-up up to the main loop: default view state, the key list on stderr,
// the window, the callbacks. The first frame is pending.
void start(int* argc, char** argv);

// start, then the GLUT main loop. Never returns: the process ends with
// exit(0) should the main loop ever come back.
[[noreturn]] void run(int* argc, char** argv);

// Redraw on demand: a frame is asked for, drawn once the window can be
// seen, and the request ends with the frame, so that the program uses no
// CPU while nothing changes or nothing can be drawn.
#pragma once

// Asks for one new frame: registers the idle callback. Start-up asks for
// the first frame, and a key that changes the view state for the next; any
// number of requests before the frame is drawn give one frame.
void ask_frame();

// Idle callback: asks GLUT for one redisplay and unregisters itself.
// freeglut holds the redisplay until the window can be seen, and calls an
// idle function that stays registered over and over in the meantime: one
// call is enough, the frame follows when the window shows.
void idle();

// Ends the request: unregisters the idle callback. The display callback
// calls it once the frame is drawn, whatever the frame was drawn for, so
// that a request made before the frame is answered by it.
void frame_drawn();

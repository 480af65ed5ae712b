// One frame: the display callback and the sampling density of the solid.
#pragma once

// Sample steps across a patch and the size of one step in its parameter:
// 200 and 0.005 in Surface mode, 10 and 0.1 in Wireframe mode. Set at the
// start of the solid's block of points in each frame.
extern int nsamp;
extern double dsamp;

// Draws a whole frame from scratch, then unregisters the idle callback so
// that nothing more is drawn until the view state changes or the window
// needs repainting.
void display();

// Keyboard: mode switches, quitting and the arrow keys that turn the view.
//
// A key only changes the view; one that changes it asks for a frame
// (ask_frame), and one that changes nothing asks for nothing.
#pragma once

#include "frame/view.h"

// What a key did to the view.
enum class key_effect { none, changed, quit };

// Character keys: ESC, q, Q quit; W/S set Wireframe and Surface; P, T, A
// toggle Pyramid/Prism, Solid/Tree and the axes; 1 and 0 turn the gamma
// curve on and off. Case does not matter; any other key does nothing.
key_effect press_key(view& v, unsigned char key);

// GLUT's arrow keys: left and right turn the azimuth one degree (wrapping
// within 0..max_azimuth), up and down the tilt (stopping at 0 and
// max_tilt). Other special keys do nothing. Returns whether the view
// changed.
bool press_special(view& v, int key);

// The GLUT callbacks, on the program's view: a change asks for a frame, and
// quitting ends the process at once with status 0. The mouse position is
// ignored.
void keyboard(unsigned char key, int x, int y);
void specialkey(int key, int x, int y);

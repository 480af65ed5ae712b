// Keyboard: mode switches, quitting and the arrow keys that turn the view.
//
// A key only changes the view state; one that changes it asks for a frame
// (ask_frame), and one that changes nothing asks for nothing.
#pragma once

// Character keys: ESC, q, Q quit at once with status 0; W/S set Wireframe
// and Surface; P, T, A toggle Pyramid/Prism, Solid/Tree and the axes; 1 and
// 0 turn the gamma curve on and off. Case does not matter; any other key is
// ignored. The mouse position is ignored.
void keyboard(unsigned char key, int x, int y);

// Arrow keys: left and right turn the azimuth one degree (wrapping within
// 0..359), up and down the tilt (stopping at 0 and 180). Other special keys
// are ignored.
void specialkey(int key, int x, int y);

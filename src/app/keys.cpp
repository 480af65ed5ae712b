// Keyboard: character keys and arrow keys.
#include "app/keys.h"

#include <GL/glut.h>

#include <cstdlib>

#include "app/redraw.h"
#include "app/view.h"

namespace {

// Sets a flag to value; tells whether it changed.
bool set(int& flag, int value)
{
    if (flag == value)
        return false;
    flag = value;
    return true;
}

void toggle(int& flag)
{
    flag = flag == 0 ? 1 : 0;
}

}  // namespace

void keyboard(unsigned char key, int, int)
{
    switch (key) {
    case 27:
    case 'q':
    case 'Q':
        std::exit(0);
    case 'w':
    case 'W':
        if (!set(surface, 0))
            return;
        break;
    case 's':
    case 'S':
        if (!set(surface, 1))
            return;
        break;
    case 'p':
    case 'P':
        toggle(prism);
        break;
    case 't':
    case 'T':
        toggle(tree);
        break;
    case 'a':
    case 'A':
        toggle(axis);
        break;
    case '1':
        if (!set(gammacorr, 1))
            return;
        break;
    case '0':
        if (!set(gammacorr, 0))
            return;
        break;
    default:
        return;
    }
    ask_frame();
}

void specialkey(int key, int, int)
{
    switch (key) {
    case GLUT_KEY_LEFT:
        set_azimuth(iph > 358 ? iph - 359 : iph + 1);
        break;
    case GLUT_KEY_RIGHT:
        set_azimuth(iph < 1 ? iph + 359 : iph - 1);
        break;
    case GLUT_KEY_UP:
        if (ith > 179)
            return;
        set_tilt(ith + 1);
        break;
    case GLUT_KEY_DOWN:
        if (ith < 1)
            return;
        set_tilt(ith - 1);
        break;
    default:
        return;
    }
    ask_frame();
}

// Keyboard: character keys and arrow keys.
#include "app/keys.h"

#include <GL/glut.h>

#include <cstdlib>

#include "app/program.h"
#include "app/redraw.h"

namespace {

// Sets a flag to value; tells whether it changed.
key_effect set(bool& flag, bool value)
{
    // Pressing W when Wireframe is already on ends here, so keyboard asks for no new frame.
    if (flag == value)
        return key_effect::none;
    flag = value;
    return key_effect::changed;
}

key_effect toggle(bool& flag)
{
    flag = !flag;
    return key_effect::changed;
}

}  // namespace

// Changes only the view it is given and reports the effect; quitting and asking for a frame are
// left to keyboard.
key_effect press_key(view& v, unsigned char key)
{
    switch (key) {
    case 27:
    case 'q':
    case 'Q':
        return key_effect::quit;
    case 'w':
    case 'W':
        return set(v.surface, false);
    case 's':
    case 'S':
        return set(v.surface, true);
    case 'p':
    case 'P':
        return toggle(v.prism);
    case 't':
    case 'T':
        return toggle(v.tree);
    case 'a':
    case 'A':
        return toggle(v.axes);
    case '1':
        return set(v.gamma, true);
    case '0':
        return set(v.gamma, false);
    default:
        return key_effect::none;
    }
}

bool press_special(view& v, int key)
{
    switch (key) {
    case GLUT_KEY_LEFT:
        // The wrap is decided before set_azimuth is called: a view at max_azimuth goes to 0, and
        // the right arrow takes 0 back to max_azimuth.
        set_azimuth(v, v.azimuth >= max_azimuth ? 0 : v.azimuth + 1);
        return true;
    case GLUT_KEY_RIGHT:
        set_azimuth(v, v.azimuth <= 0 ? max_azimuth : v.azimuth - 1);
        return true;
    case GLUT_KEY_UP:
        // At the limit the view stays untouched and false is returned, so holding the key down
        // there causes no redraws.
        if (v.tilt >= max_tilt)
            return false;
        set_tilt(v, v.tilt + 1);
        return true;
    case GLUT_KEY_DOWN:
        if (v.tilt <= 0)
            return false;
        set_tilt(v, v.tilt - 1);
        return true;
    default:
        return false;
    }
}

void keyboard(unsigned char key, int, int)
{
    switch (press_key(the_program.v, key)) {
    case key_effect::quit:
        // std::exit does not return, so control cannot fall through into the next case.
        std::exit(0);
    case key_effect::changed:
        ask_frame();
        break;
    case key_effect::none:
        break;
    }
}

void specialkey(int key, int, int)
{
    if (press_special(the_program.v, key))
        ask_frame();
}

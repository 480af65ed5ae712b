// hslview: an interactive viewer of the HSL colour solid.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "app/window.h"

namespace {

// Reads a window geometry with Xlib's parser, the one freeglut reads its
// -geometry option with, so that both see the same parts.
geometry read_geometry(const char* text)
{
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    const int parts = XParseGeometry(text, &x, &y, &width, &height);
    const auto has = [parts](int part) { return (parts & part) != 0; };
    return {has(WidthValue), has(HeightValue), has(XValue), has(YValue), width, height, x, y,
            has(XNegative), has(YNegative)};
}

}  // namespace

int main(int argc, char** argv)
{
    run(&argc, argv, read_geometry);
}

// hslview: an interactive viewer of the HSL colour solid.
#include "app/window.h"

int main(int argc, char** argv)
{
    run(&argc, argv);
}

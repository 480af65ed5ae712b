// Protocol breaks found by the stand-in stop the icon tool: a picture drawn
// against the rules would be no picture of the program.
#include <cstdio>
#include <cstdlib>

#include "standin.h"

void standin::fail(const std::string& what)
{
    std::fprintf(stderr, "hslview-icon: %s\n", what.c_str());
    std::abort();
}

// The program's one state.
#include "app/program.h"

program the_program;

// The cosine and sine of whole degrees for the web page: the desktop's
// values, from the table web/angles.h, in place of the page's C library.
#include "frame/trig.h"

#include "web/angles.h"

void cos_sin(int deg, double* c, double* s)
{
    *c = web::angles[deg].c;
    *s = web::angles[deg].s;
}

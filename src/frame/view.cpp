// The view: the angles and their cosines and sines, set together.
#include "frame/view.h"

#include "frame/trig.h"

view start_view()
{
    view v;
    set_tilt(v, start_tilt);
    set_azimuth(v, start_azimuth);
    return v;
}

void set_tilt(view& v, int deg)
{
    v.tilt = deg;
    cos_sin(deg, &v.cos_tilt, &v.sin_tilt);
}

void set_azimuth(view& v, int deg)
{
    v.azimuth = deg;
    cos_sin(deg, &v.cos_azimuth, &v.sin_azimuth);
}

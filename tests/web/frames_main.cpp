// The picture the web page must show after some keys, drawn natively: the
// program's own start-up through softgl, the keys handed to its callbacks
// as GLUT hands them over, one frame, and the image written as raw RGB
// (3 bytes a pixel, rows top first) to OUT.
//   web_frames OUT [--size=WxH] [--plain] [--slice=L] [--hue=H] [--lens=NAME] [--text=off] [KEY...]
// --size draws the picture fitted into W x H pixels, as the page does
// (default 800x600); --plain draws the frame by the plain procedure, every
// sample plotted as it comes; --slice cuts the solid at lightness L (whole
// percent) and --hue shows the page of hue H (whole degrees), as the
// page's cuts do; --lens draws the solid's colours through the lens NAME
// (colours, lightness, protanopia, deuteranopia or tritanopia), as the
// page's lens does; --text=off draws without the overlay text, the solid
// centred, as the page does then. A KEY is left, right, up or down for an
// arrow, a single character for that character key, or xHH for the
// character code HH; KEY*N is KEY N times.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/display.h"
#include "app/program.h"
#include "app/window.h"
#include "plain.h"
#include "softgl/softgl.h"

namespace {

[[noreturn]] void usage(const char* what)
{
    std::fprintf(stderr, "web_frames: %s\nusage: web_frames OUT [--size=WxH] [--plain] [--slice=L] [--hue=H] [--lens=NAME] [--text=off] [KEY...]\n", what);
    std::exit(2);
}

void press(const std::string& key)
{
    const softgl::callbacks& cb = softgl::registered();
    static const struct {
        const char* name;
        int code;
    } arrows[] = {{"left", 100}, {"up", 101}, {"right", 102}, {"down", 103}};
    for (const auto& a : arrows)
        if (key == a.name)
            return cb.special(a.code, 0, 0);
    if (key.size() == 1)
        return cb.keyboard(static_cast<unsigned char>(key[0]), 0, 0);
    if (key.size() == 3 && key[0] == 'x')
        return cb.keyboard(static_cast<unsigned char>(std::strtol(key.c_str() + 1, nullptr, 16)), 0, 0);
    usage(("unknown key " + key).c_str());
}

// The lens of that name, as the page's link names it; false if none.
bool lens_named(const char* name, lens_kind* k)
{
    static const char* const names[nlenses] = {"colours", "lightness", "protanopia", "deuteranopia", "tritanopia"};
    for (int i = 0; i < nlenses; ++i)
        if (std::strcmp(name, names[i]) == 0) {
            *k = static_cast<lens_kind>(i);
            return true;
        }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        usage("no output file");
    static char name[] = "hslview";
    static char* args[] = {name, nullptr};
    int n = 1;
    start(&n, args);
    softgl::registered().reshape(softgl::width, softgl::height);

    bool plain = false;
    int first = 2;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        int w, h;
        char end;
        if (std::strcmp(argv[first], "--plain") == 0) {
            plain = true;
        } else if (std::strcmp(argv[first], "--text=off") == 0) {
            the_program.v.text = false;
        } else if (std::sscanf(argv[first], "--slice=%d%c", &w, &end) == 1 && w >= 0 && w <= 100) {
            the_program.v.slice = w;
        } else if (std::sscanf(argv[first], "--hue=%d%c", &h, &end) == 1 && h >= 0 && h <= max_azimuth) {
            the_program.v.hue_page = h;
        } else if (std::strncmp(argv[first], "--lens=", 7) == 0) {
            if (!lens_named(argv[first] + 7, &the_program.v.lens))
                usage((std::string("unknown lens ") + (argv[first] + 7)).c_str());
        } else if (std::sscanf(argv[first], "--size=%dx%d%c", &w, &h, &end) == 2 && w > 0 && h > 0) {
            fit_program(the_program, w, h);
            softgl::set_size(w, h);
        } else {
            usage((std::string("unknown option ") + argv[first]).c_str());
        }
    }
    // The picture's mapping as the page has it for the text shown or not.
    fit_program(the_program, the_program.p.width, the_program.p.height);
    for (int i = first; i < argc; ++i) {
        std::string key = argv[i];
        int times = 1;
        if (const auto star = key.find('*'); star != std::string::npos && star > 0) {
            times = std::atoi(key.c_str() + star + 1);
            key.resize(star);
        }
        for (int t = 0; t < times; ++t)
            press(key);
    }
    if (plain)
        display_plain(plot_sample);
    else
        softgl::registered().display();

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f)
        usage("cannot write the output file");
    const std::size_t size =
        sizeof(softgl::rgb8) * static_cast<std::size_t>(softgl::image_width()) * softgl::image_height();
    const bool ok = std::fwrite(softgl::image(), 1, size, f) == size;
    return std::fclose(f) == 0 && ok ? 0 : 1;
}

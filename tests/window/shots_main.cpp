// Screenshots for the README: the real viewer in a private Xvfb, brought to
// a few views by real key events, its window saved as PNG.
//   window_shots DIR
#include <cstdio>
#include <string>

#include "png.h"
#include "xrun.h"

namespace {

struct shot {
    const char* file;
    const char* keys;  // from the start view
};

const shot shots[] = {
    {"surface-pyramid.png", ""},
    {"surface-prism.png", "p"},
    {"tree.png", "p t Left*20"},
    {"wireframe-axes.png", "w a Left*25 Down*10"},
    {"gamma.png", "1"},
    {"from-below.png", "p Up*60 Left*30"},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    for (const shot& s : shots) {
        // A fresh viewer for each picture, so that each starts at the start view.
        xw::viewer v;
        std::string why;
        if (!xw::start_viewer(v, why) || !xw::press(v, s.keys, false, why)) {
            std::fprintf(stderr, "%s: %s\n", s.file, why.c_str());
            return 1;
        }
        const xw::picture p = xw::grab_stable(v.x, v.win);
        const std::string path = dir + "/" + s.file;
        if (!write_png(path, &p.px[0].r, p.width, p.height)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

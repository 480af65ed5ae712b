// The sweep: the rows and samples each part of the solid asks for in each
// mode, in order, as a record of what the plain procedure is handed; the
// first rows at the apexes and rims; a sample that both passes ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "app/program.h"
#include "harness.h"
#include "plain.h"
#include "probe.h"
#include "raster/proj.h"
#include "app/display.h"
#include "solid/solid.h"
#include "solid/sweep.h"

namespace {

using standin::point;
using standin::rgb8;

// The first rows of a pair of halves: the upper half's row t = 0 all white
// (254 with the gamma curve), at the white apex on the pyramid and along the
// top rim or top edge on the prism; then the lower half's row t = 0, all
// black, at the black apex or along the bottom; then row 1, near the top.
// At the start view the top lies above row 200 and the bottom below 380.
struct firstrows {
    const char* form;
    int white;
};

TEST_F(each_sample, FirstRowsAtTheApexesAndRims)
{
    const firstrows cases[] = {{"", 255}, {"g", 254}, {"p", 255}, {"pg", 254},
                               {"t", 255}, {"tg", 254}, {"pt", 255}, {"ptg", 254}};
    // Samples at one depth repeat at a pixel only where narrowing that depth
    // to float rounded it down; 0 narrows exactly.
    default_view();
    const bool apexrepeats = static_cast<float>(getz(view_projection(), 0, 1, 0)) < getz(view_projection(), 0, 1, 0);
    for (const firstrows& f : cases) {
        const bool pyramid = std::string(f.form).find('p') == std::string::npos;
        set_view(f.form, 75, 0);
        draw_plain_frame();
        const std::vector<point> pts = block_points(solid_block());
        const rgb8 white{static_cast<std::uint8_t>(f.white), static_cast<std::uint8_t>(f.white),
                         static_cast<std::uint8_t>(f.white)};
        const rgb8 black{0, 0, 0};
        std::size_t n = 0;
        while (n < pts.size() && pts[n].colour == white && pts[n].y < 200) {
            if (pyramid) {
                EXPECT_TRUE(pts[n].x == 500 && pts[n].y == 150)
                    << f.form << ": white sample " << n << " at (" << pts[n].x << ", " << pts[n].y << ")";
            }
            ++n;
        }
        const std::size_t nwhite = n;
        while (n < pts.size() && pts[n].colour == black && pts[n].y > 380) {
            if (pyramid) {
                EXPECT_TRUE(pts[n].x == 500 && pts[n].y == 440)
                    << f.form << ": black sample " << n << " at (" << pts[n].x << ", " << pts[n].y << ")";
            }
            ++n;
        }
        const std::size_t nblack = n - nwhite;
        ASSERT_LT(n, pts.size()) << f.form;
        EXPECT_LT(pts[n].y, 200) << f.form << ": after the bottom row, sample " << n << " at (" << pts[n].x
                                 << ", " << pts[n].y << ") in " << str(pts[n].colour);
        EXPECT_GE(nwhite, 1u) << f.form;
        EXPECT_GE(nblack, 1u) << f.form;
        if (pyramid) {
            // The first of the top row's samples claims the apex; the other
            // 199 only as narrowing allows. Only one black sample passes.
            EXPECT_EQ(nwhite, apexrepeats ? 200u : 1u) << f.form;
            EXPECT_EQ(nblack, 1u) << f.form;
        }
    }
}

// One row of samples as the plain procedure is handed them. A new row
// starts wherever the part, the patch, the half or t changes, or s does not
// grow.
struct asked_row {
    part kind;
    int patch;
    half h;
    double t, b;
    int count;
    double first, last;  // s of the first and the last sample
    bool even;           // sample j at s = j * first, every one at height b
};

std::vector<asked_row> asked;

void ask(const sample& p, double, double b, double)
{
    if (!asked.empty()) {
        asked_row& r = asked.back();
        if (p.kind == r.kind && p.patch == r.patch && p.h == r.h && p.t == r.t && p.s > r.last) {
            ++r.count;
            r.even = r.even && p.s == r.count * r.first && b == r.b;
            r.last = p.s;
            return;
        }
    }
    asked.push_back({p.kind, p.patch, p.h, p.t, b, 1, p.s, p.s, true});
}

// The rows of one frame of the form at the start view, in the order asked.
const std::vector<asked_row>& ask_frame(const std::string& form)
{
    set_view(form, 75, 0);
    asked.clear();
    standin::reset();
    display_plain(ask);
    return asked;
}

long samples(const std::vector<asked_row>& rows, part kind)
{
    long n = 0;
    for (const asked_row& r : rows)
        n += r.kind == kind ? r.count : 0;
    return n;
}

// Surface: 12 patches (6 faces or pages, 2 halves each) of 401 rows of 200
// samples, and for the prism 12 cap triangles of as many. Wireframe: per
// half 401 rows of 10 (the fill pass) and 11 rows of 400 (the grid pass).
constexpr long surface_part = 12L * 401 * 200;             // 962,400
constexpr long wire_part = 12L * (401 * 10 + 11 * 400);     // 100,920

TEST(Sweep, SamplesOfAFrameInEachForm)
{
    struct count {
        const char* form;
        long shell, pages, caps;
    };
    const count cases[] = {
        {"", surface_part, 0, 0},
        {"g", surface_part, 0, 0},
        // The heaviest frame: 1,924,800 samples.
        {"p", surface_part, 0, surface_part},
        {"pga", surface_part, 0, surface_part},
        {"t", 0, surface_part, 0},
        {"pt", 0, surface_part, 0},
        {"w", wire_part, 0, 0},
        {"wp", wire_part, 0, 0},
        {"wt", 0, wire_part, 0},
        {"wpt", 0, wire_part, 0},
    };
    for (const count& c : cases) {
        const std::vector<asked_row>& rows = ask_frame(c.form);
        EXPECT_EQ(samples(rows, shell_part), c.shell) << "form \"" << c.form << "\": shell";
        EXPECT_EQ(samples(rows, page_part), c.pages) << "form \"" << c.form << "\": pages";
        EXPECT_EQ(samples(rows, cap_part), c.caps) << "form \"" << c.form << "\": caps";
    }
}

// One pass over a patch: rows rows (both halves' rows, interleaved, for a
// face or a page), each of count samples s = j * step, at t = i * tstep.
struct pass {
    const char* name;
    int rows;
    int count;
    double step, tstep;
};

constexpr pass surface_fill{"fill pass", 802, 200, 0.005, 0.0025};
constexpr pass wire_fill{"fill pass", 802, 10, 0.1, 0.0025};
constexpr pass wire_grid{"grid pass", 22, 400, 0.0025, 0.1};
constexpr pass cap_fill{"cap", 401, 200, 0.005, 0.0025};

// Heights of a half's row at t = 0, 0.5 and 1; between them it lies between
// its ends.
double level(half h, int at)
{
    const double upper_levels[3] = {1, 0.75, 0.5}, lower_levels[3] = {0, 0.25, 0.5};
    return h == upper ? upper_levels[at] : lower_levels[at];
}

// Checks the rows from *at on against one pass over patch of kind: for a
// face or page both halves, upper first, for a cap the half given. Returns
// the first difference, or "".
std::string check_pass(const std::vector<asked_row>& rows, std::size_t* at, part kind, int patch, const pass& p,
                       half cap_half)
{
    const bool paired = kind != cap_part;
    for (int n = 0; n < p.rows; ++n, ++*at) {
        const std::string where = std::string(p.name) + " of patch " + std::to_string(patch) + ", row " +
                                  std::to_string(n) + ": ";
        if (*at >= rows.size())
            return where + "missing";
        const asked_row& r = rows[*at];
        const half h = paired ? (n % 2 == 0 ? upper : lower) : cap_half;
        const int i = paired ? n / 2 : n;
        if (r.kind != kind || r.patch != patch || r.h != h)
            return where + "part " + std::to_string(r.kind) + ", patch " + std::to_string(r.patch) + ", half " +
                   std::to_string(r.h);
        if (r.t != i * p.tstep)
            return where + "t = " + std::to_string(r.t);
        if (r.count != p.count || r.first != p.step || r.last != 1.0 || !r.even)
            return where + std::to_string(r.count) + " samples from s = " + std::to_string(r.first) + " to " +
                   std::to_string(r.last) + (r.even ? "" : ", unevenly");
        const int at_level = r.t == 0 ? 0 : r.t == 0.5 ? 1 : r.t == 1 ? 2 : -1;
        const double cap_level = cap_half == upper ? 1 : 0;
        const bool level_ok = !paired                ? r.b == cap_level
                              : at_level >= 0        ? r.b == level(h, at_level)
                              : h == upper           ? r.b > 0.5 && r.b < 1
                                                     : r.b > 0 && r.b < 0.5;
        if (!level_ok)
            return where + "height " + std::to_string(r.b);
    }
    return "";
}

// The order of a frame's rows: the six faces (or pages) one after the
// other, each swept row by row with its halves interleaved, the grid pass
// only in Wireframe mode; for the Surface prism then the six top cap
// triangles and the six bottom ones, each on its own. So each half of a
// Wireframe face or page has 10 lines of constant s (s = 0.1 .. 1) of 401
// points and 11 of constant t (t = 0, 0.1 .. 1) of 400 points. s = 0 is
// never sampled, and s = 1 is: the line through a face's first corner
// belongs to the face before.
TEST(Sweep, RowsInOrderHalvesInterleavedGridOnlyInWireframe)
{
    struct frame_rows {
        const char* form;
        part kind;
        bool wire, caps;
    };
    const frame_rows cases[] = {
        {"", shell_part, false, false}, {"p", shell_part, false, true},  {"t", page_part, false, false},
        {"pt", page_part, false, false}, {"w", shell_part, true, false},  {"wp", shell_part, true, false},
        {"wt", page_part, true, false},  {"wpt", page_part, true, false},
    };
    for (const frame_rows& c : cases) {
        const std::vector<asked_row>& rows = ask_frame(c.form);
        std::size_t at = 0;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(check_pass(rows, &at, c.kind, k, c.wire ? wire_fill : surface_fill, upper), "") << c.form;
            if (c.wire) {
                EXPECT_EQ(check_pass(rows, &at, c.kind, k, wire_grid, upper), "") << c.form;
            }
        }
        if (c.caps) {
            for (half h : {upper, lower})
                for (int k = 0; k < 6; ++k)
                    EXPECT_EQ(check_pass(rows, &at, cap_part, k, cap_fill, h), "") << c.form;
        }
        EXPECT_EQ(at, rows.size()) << c.form << ": rows after the last patch";
    }
}

// Face 6 (magenta to red), lower half, t = 0.5, s = 1: on the red corner
// line at b = 0.25, (0.25, 0.25, 0) on the pyramid, in the linear colour
// (t, 0, (1 - s) t) = (0.5, 0, 0): display value (127, 0, 0), (186, 0, 0)
// with the gamma curve. The fill pass asks for it as row 200's sample 10
// and the grid pass as row 5's sample 400, in the same place and colour.
struct red_line {
    int found;
    double a[2], b[2], c[2];
    rgb8 colour[2];
};

red_line line;

void on_red_line(const sample& p, double a, double b, double c)
{
    if (p.kind != shell_part || p.patch != 5 || p.h != lower || p.s != 1 || p.t != 0.5)
        return;
    if (line.found < 2) {
        int r, g, bl;
        sample_colour(program_view(), p, &r, &g, &bl);
        line.a[line.found] = a;
        line.b[line.found] = b;
        line.c[line.found] = c;
        line.colour[line.found] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                   static_cast<std::uint8_t>(bl)};
    }
    ++line.found;
}

TEST(Sweep, GridPassSampleOnTheRedLineHasTheFillPassColour)
{
    for (bool gamma : {false, true}) {
        set_view(gamma ? "wg" : "w", 75, 0);
        line = {};
        standin::reset();
        display_plain(on_red_line);
        ASSERT_EQ(line.found, 2) << "one sample of each pass";
        const rgb8 want{static_cast<std::uint8_t>(gamma ? 186 : 127), 0, 0};
        for (int pass = 0; pass < 2; ++pass) {
            const char* name = pass == 0 ? "fill pass" : "grid pass";
            EXPECT_EQ(line.a[pass], 0.25) << name;
            EXPECT_EQ(line.b[pass], 0.25) << name;
            EXPECT_EQ(line.c[pass], 0) << name;
            EXPECT_EQ(line.colour[pass], want) << name << (gamma ? ", gamma: " : ": ") << str(line.colour[pass]);
        }
    }
}

}  // namespace

// A sink with wants: a row of at least ends_first samples is first asked
// of it, with only its first and last samples placed, exactly where the row
// before it of the same patch, half and pass was of no use to the sink, and
// its ends are the ones placing the whole row places; a row it does not
// want is not handed on and leaves the next one asked for too. This sink
// has no use for every fifth row it is handed and wants no row whose
// counter is a multiple of three.
struct picky {
    std::map<std::tuple<int, int, int, bool>, bool> unused;
    double ends[4] = {};
    bool wanted = false;
    int asked = 0, taken = 0, wrongly_asked = 0, not_asked = 0, unwanted_taken = 0, other_ends = 0;

    bool& unused_before(const row& r) { return unused[{r.kind, r.patch, r.h, r.grid}]; }
    bool due(const row& r) { return unused_before(r) && r.count >= ends_first; }
};

bool picky_wants(void* to, const row& r)
{
    picky& p = *static_cast<picky*>(to);
    ++p.asked;
    p.wrongly_asked += !p.due(r);
    const double ends[4] = {r.a[0], r.c[0], r.a[r.count - 1], r.c[r.count - 1]};
    std::copy(ends, ends + 4, p.ends);
    p.wanted = r.n % 3 != 0;
    return p.wanted;
}

bool picky_take(void* to, const row& r)
{
    picky& p = *static_cast<picky*>(to);
    const bool use = p.taken++ % 5 != 0;
    if (r.asked) {
        p.unwanted_taken += !p.wanted;
        const double ends[4] = {r.a[0], r.c[0], r.a[r.count - 1], r.c[r.count - 1]};
        p.other_ends += !std::equal(ends, ends + 4, p.ends);
    } else {
        p.not_asked += p.due(r);
    }
    p.unused_before(r) = !use;
    return use;
}

TEST(Sweep, ARowAfterOneOfNoUseIsAskedForWithItsEndsAndHandedOnOnlyIfWanted)
{
    for (const char* form : {"", "p", "t", "pt", "w", "wp"}) {
        set_view(form, 75, 0);
        picky p;
        row_sink sink{picky_take, &p};
        sink.wants = picky_wants;
        solid(frame_of(program_view(), window_picture), sink);
        EXPECT_GT(p.asked, 10) << form;
        EXPECT_EQ(p.wrongly_asked, 0) << form;
        EXPECT_EQ(p.not_asked, 0) << form;
        EXPECT_EQ(p.unwanted_taken, 0) << form;
        EXPECT_EQ(p.other_ends, 0) << form;
    }
}

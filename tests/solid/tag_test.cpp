// Sample tags: a tag names its sample at the ends of every field, and the
// tag each pixel keeps after the program's frame names the sample that the
// plain procedure plotted there.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/program.h"
#include "harness.h"
#include "plain.h"
#include "probe.h"
#include "raster/proj.h"
#include "raster/zbuf.h"
#include "app/display.h"
#include "solid/solid.h"
#include "solid/tag.h"

namespace {

using standin::rgb8;

// A tag names its sample, at the ends of every field: row 400 (t = 1), the
// grid pass's sample 400 (s = 1), patch 5, the cap part and the grid bit.
TEST(Tag, NamesItsSampleAtTheExtremes)
{
    struct named {
        bool wire;  // the density: Wireframe's 10 and 0.1, else Surface's 200 and 0.005
        part kind;
        int patch;
        half h;
        bool grid;
        int n, j;
        double s, t;
    };
    const named cases[] = {
        {false, shell_part, 0, upper, false, 0, 1, 0.005, 0},
        {false, shell_part, 5, lower, false, 400, 200, 1, 1},
        {false, cap_part, 5, lower, false, 400, 200, 1, 1},
        {false, cap_part, 0, upper, false, 1, 1, 0.005, 0.0025},
        {false, page_part, 3, lower, false, 200, 100, 0.5, 0.5},
        {true, page_part, 5, upper, true, 10, 400, 1, 1},
        {true, shell_part, 5, lower, true, 5, 400, 1, 0.5},
        {true, shell_part, 0, upper, true, 0, 1, 0.0025, 0},
        {true, page_part, 5, lower, false, 400, 10, 1, 1},
    };
    for (const named& c : cases) {
        row r{};
        r.kind = c.kind;
        r.patch = c.patch;
        r.h = c.h;
        r.grid = c.grid;
        r.n = c.n;
        const std::uint32_t tag = row_tag(r) | static_cast<std::uint32_t>(c.j);
        const sample p = untag(tag, density{400, 0.0025, c.wire ? 10 : 200, c.wire ? 0.1 : 0.005, c.wire});
        const std::string what = "part " + std::to_string(c.kind) + ", patch " + std::to_string(c.patch) +
                                 (c.grid ? ", grid row " : ", row ") + std::to_string(c.n) + ", sample " +
                                 std::to_string(c.j);
        EXPECT_NE(tag, 0u) << what;
        EXPECT_EQ(p.kind, c.kind) << what;
        EXPECT_EQ(p.patch, c.patch) << what;
        EXPECT_EQ(p.h, c.h) << what;
        EXPECT_EQ(p.s, c.s) << what;
        EXPECT_EQ(p.t, c.t) << what;
    }
}

// After a frame drawn the program's way, the tag each covered pixel keeps
// names a sample that the same frame asks for, that projects to that pixel,
// and whose depth, narrowed, the pixel keeps; its colour is the pixel's,
// and sample_point gives the very point the sweep plotted.
// The forms and views bring in winners from row 400, the grid pass's sample
// 400, patch 5, the caps and the grid pass.
struct seen {
    std::vector<std::uint32_t> tags;
    std::vector<float> depths;
    std::vector<bool> found;
    int placed;
};

seen winners;

void find_winner(const sample& p, double a, double b, double c)
{
    int x, y;
    proj(view_projection(), &x, &y, a, b, c);
    if (!the_program.z.inside(x, y))
        return;  // off the frame: no pixel to have won
    const int cell = x * 600 + y;
    if (winners.tags[cell] == 0 || winners.found[cell])
        return;
    const sample w = untag(winners.tags[cell], frame_density());
    if (w.kind == p.kind && w.patch == p.patch && w.h == p.h && w.s == p.s && w.t == p.t) {
        winners.found[cell] = static_cast<float>(getz(view_projection(), a, b, c)) == winners.depths[cell];
        double wa, wb, wc;
        sample_point(program_view(), w, &wa, &wb, &wc);
        winners.placed += winners.found[cell] && wa == a && wb == b && wc == c;
    }
}

TEST_F(frame_picture, WinnersTagNamesTheSamplePlottedThere)
{
    struct view {
        const char* form;
        int tilt, azimuth;
    };
    const view views[] = {{"p", 75, 0}, {"pg", 120, 33}, {"wp", 75, 0}, {"wt", 100, 45}, {"w", 147, 200}};
    bool row400 = false, sample400 = false, patch5 = false, cap = false, grid = false;
    for (const view& v : views) {
        set_view(v.form, v.tilt, v.azimuth);
        draw_frame();
        winners.tags = tag_cells();
        winners.depths = depth_cells();
        winners.found.assign(winners.tags.size(), false);
        winners.placed = 0;
        int covered = 0, named = 0, coloured = 0;
        for (std::size_t cell = 0; cell < winners.tags.size(); ++cell) {
            const std::uint32_t tag = winners.tags[cell];
            if (tag == 0)
                continue;
            ++covered;
            const tag_fields f = tag_parts(tag);
            row400 |= f.n == 400 && !f.grid;
            sample400 |= f.j == 400;
            patch5 |= f.patch == 5;
            cap |= f.kind == cap_part;
            grid |= f.grid;
            int r, g, bl;
            sample_colour(program_view(), untag(tag, frame_density()), &r, &g, &bl);
            const rgb8 want{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(bl)};
            coloured += standin::pixel(static_cast<int>(cell) / 600, static_cast<int>(cell) % 600) == want;
        }
        standin::reset();
        display_plain(find_winner);
        for (std::size_t cell = 0; cell < winners.found.size(); ++cell)
            named += winners.found[cell];
        ASSERT_GT(covered, 10000) << v.form;
        EXPECT_EQ(named, covered) << v.form << " tilt " << v.tilt << ": tags that name no sample plotted there";
        EXPECT_EQ(coloured, covered) << v.form << " tilt " << v.tilt << ": pixels not in their winner's colour";
        EXPECT_EQ(winners.placed, covered) << v.form << " tilt " << v.tilt << ": winners sample_point places elsewhere";
    }
    EXPECT_TRUE(row400 && sample400 && patch5 && cap && grid)
        << "winners from row 400 " << row400 << ", sample 400 " << sample400 << ", patch 5 " << patch5
        << ", the caps " << cap << ", the grid pass " << grid;
}

}  // namespace

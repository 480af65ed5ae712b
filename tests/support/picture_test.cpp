// The picture comparison itself: a picture that differs in one pixel fails,
// and the message names the pixel and both of its values.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using standin::rgb8;

// Failure pictures go to a directory of this test's own.
class PictureComparison : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X's in place, hence the writable buffer. If it fails, the
        // assertion leaves SetUp before where and the environment variable are set.
        std::string dir = ::testing::TempDir() + "hslview-picture-XXXXXX";
        ASSERT_NE(mkdtemp(&dir[0]), nullptr);
        where = dir;
        setenv("HSLVIEW_ARTIFACTS", dir.c_str(), 1);
    }
    void TearDown() override
    {
        // rmdir removes only an empty directory, so the pictures go first, by name. Tests of this
        // fixture must therefore save under the name "one". Removing a file that was not written
        // does no harm.
        unsetenv("HSLVIEW_ARTIFACTS");
        for (const char* end : {"-expected.png", "-observed.png", "-diff.png"})
            std::remove((where + "/one" + end).c_str());
        rmdir(where.c_str());
    }
    // A file counts as saved only if it has content, not merely because it was created.
    bool saved(const std::string& file) const
    {
        struct stat st;
        return stat((where + "/" + file).c_str(), &st) == 0 && st.st_size > 0;
    }
    std::string where;
};

TEST_F(PictureComparison, OneChangedPixelFailsNamingItAndBothValues)
{
    // Red and blue together encode the index, so no two of the 1200 pixels are alike, and the
    // unequal sides expose a mix-up of x and y.
    constexpr int w = 40, h = 30;
    std::vector<rgb8> expected(w * h);
    for (int i = 0; i < w * h; ++i)
        expected[i] = {static_cast<std::uint8_t>(i % 256), 80, static_cast<std::uint8_t>(i / 256)};
    EXPECT_TRUE(same_picture(expected.data(), expected.data(), w, h, "one"));
    EXPECT_FALSE(saved("one-expected.png")) << "nothing saved when alike";

    // The cases take a pixel within the first row, the last of that row, the first of the next and
    // the last of the picture, where a slip in splitting the index would show.
    struct change {
        int x, y;
        rgb8 to;
        const char* message;
    };
    // Pixel (x, y) is expected[y * 40 + x]: (7, 0) holds (7, 80, 0),
    // (39, 0) (39, 80, 0), (0, 1) (40, 80, 0), (39, 29) 1199 = 4 * 256 + 175.
    const change changes[] = {
        {7, 0, {7, 81, 0}, "one: 1 pixels differ; first at (7, 0) expected (7, 80, 0) observed (7, 81, 0)"},
        {39, 0, {0, 0, 0}, "one: 1 pixels differ; first at (39, 0) expected (39, 80, 0) observed (0, 0, 0)"},
        {0, 1, {40, 80, 1}, "one: 1 pixels differ; first at (0, 1) expected (40, 80, 0) observed (40, 80, 1)"},
        {39, 29, {255, 255, 255},
         "one: 1 pixels differ; first at (39, 29) expected (175, 80, 4) observed (255, 255, 255)"},
    };
    for (const change& c : changes) {
        std::vector<rgb8> observed = expected;
        observed[c.y * w + c.x] = c.to;
        const ::testing::AssertionResult r = same_picture(observed.data(), expected.data(), w, h, "one");
        EXPECT_FALSE(r) << c.message;
        // Only the start of the message is compared, because the picture paths after it contain
        // the random directory name.
        EXPECT_EQ(std::string(r.message()).substr(0, std::string(c.message).size()), c.message);
        for (const char* file : {"one-expected.png", "one-observed.png", "one-diff.png"})
            EXPECT_TRUE(saved(file)) << file << " for " << c.message;
    }
}

TEST_F(PictureComparison, ComparePictureFailsTheTestAndCountsThePixels)
{
    // The stand-in's picture after a reset is black all over.
    standin::reset();
    std::vector<rgb8> expected(standin::width * standin::height, rgb8{0, 0, 0});
    EXPECT_EQ(compare_picture(expected.data(), "one"), 0);
    expected[599 * 800 + 798] = {1, 2, 3};
    expected[599 * 800 + 799] = {4, 5, 6};
    // The count starts at a value compare_picture cannot return, so the last check shows that the
    // assignment took place.
    int diffs = -1;
    // The macro catches the expected failure, so this test passes only if compare_picture raises
    // it.
    EXPECT_NONFATAL_FAILURE(diffs = compare_picture(expected.data(), "one"),
                            "one: 2 pixels differ; first at (798, 599) expected (1, 2, 3) observed (0, 0, 0)");
    EXPECT_EQ(diffs, 2);
}

}  // namespace

/*
 * Fixes the exact arithmetic of halving a picture, first on raw bytes with any channel count, then
 * through Picture for sizes and colours. Exact bytes matter here, because a different rounding
 * order would still look plausible.
 */
#include "engine/model/Picture.h"

#include <gtest/gtest.h>

namespace hg {
namespace {

TEST(Halving, EachPixelIsTheMeanOfItsRowsPairsAndAnOddEdgeIsLeftOut) {
    struct Case {
        const char* What;
        int Width;
        int Height;
        int Channels;
        std::vector<std::uint8_t> Pixels;
        std::vector<std::uint8_t> Halved;
    };
    // In the first case the rows give (0 + 1) / 2, rounded up to 1, and 0, and those two round up
    // to 1 again. In the 3 x 3 case the rows give 15 and 35, hence 25, and the 99s of the odd edge
    // leave no trace.
    const Case cases[] = {
        // A mean of all four, rounded once, would give 0.
        {"halves round up along the row, then between the rows", 2, 2, 1, {0, 1, 0, 0}, {1}},
        {"channels stay apart", 2, 2, 2, {0, 100, 10, 100, 20, 100, 30, 100}, {15, 100}},
        {"the last row and column of an odd size go", 3, 3, 1, {10, 20, 99, 30, 40, 99, 99, 99, 99}, {25}},
        {"one pixel wide, it is halved down its length", 1, 4, 1, {0, 10, 20, 30}, {5, 25}},
        {"one pixel high, along it", 4, 1, 1, {0, 10, 20, 30}, {5, 25}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(HalvedPixels(each.Pixels, each.Width, each.Height, each.Channels), each.Halved) << each.What;
}

TEST(Halving, APictureHalvesToTheSizesOfItsMipLevels) {
    // 5 x 2 halves to 2 x 1, dropping the fifth column.
    const Picture picture{5, 2, std::vector<Color32>(10, Color32{200, 100, 50, 255})};
    const Picture halved = picture.Halved();
    EXPECT_EQ(halved.Width, 2);
    EXPECT_EQ(halved.Height, 1);
    EXPECT_EQ(halved.Pixels, std::vector<Color32>(2, Color32{200, 100, 50, 255}));

    // A side that is already one pixel stays at one instead of reaching zero, so the chain ends at
    // 1 x 1.
    const Picture last = halved.Halved();
    EXPECT_EQ(last.Width, 1);
    EXPECT_EQ(last.Height, 1);
}

}  // namespace
}  // namespace hg

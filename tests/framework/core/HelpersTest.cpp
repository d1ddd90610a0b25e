/*
 * Feeds fixed inputs to text formatters, collections and a scene search, and compares the results
 * with values worked out by hand. Collections are built from JSON through FromJson, so their
 * reading code is exercised along with their methods. Random draws are checked by properties that
 * hold for whichever numbers come up.
 */
#include "engine/data/Json.h"
#include "engine/data/Type.h"
#include "framework/core/collections/ItemSelection.h"
#include "framework/core/collections/ProbabilityList.h"
#include "framework/core/collections/ReorderableArray.h"
#include "framework/core/extensions/Extensions.h"
#include "framework/core/extensions/Formatting.h"
#include "support/EngineTest.h"

#include <set>

namespace hg {
namespace {

using HelpersTest = EngineTest;

template <class T>
T FromJson(std::string_view json) {
    T value;
    Codec<T>::Read(value, ParseJson(json), {});
    return value;
}

TEST_F(HelpersTest, FormatsTimesSharesColoursAndNames) {
    // Seconds are cut, not rounded, and minutes never roll over into hours: 7384 = 123 * 60 + 4.
    EXPECT_EQ(TimeUtils::GetTimeString(59.9f) + " " + TimeUtils::GetTimeString(7384.0f), "00:59 123:04");
    // A share above the whole is capped at 100. A total of zero must not divide: 1 of 0 counts as
    // full, 0 of 0 as empty.
    EXPECT_THAT((std::vector{PercentUtils::CalculatePercent(3, 4), PercentUtils::CalculatePercent(5, 4),
                             PercentUtils::CalculatePercent(1, 0), PercentUtils::CalculatePercent(0, 0)}),
                testing::ElementsAre(75, 100, 100, 0));
    EXPECT_EQ(ColorUtils::ColorToHex({255, 128, 0, 10}), "#FF8000");
    EXPECT_EQ(ColorUtils::HexToColor("FF8000"), (Color32{255, 128, 0, 255}));
    EXPECT_THROW(ColorUtils::HexToColor("#FF8000"), std::invalid_argument);
    EXPECT_EQ(Extensions::ToDisplayName("m__maxHPGain25"), "max HPGain 25");
}

TEST_F(HelpersTest, SelectionWrapsRoundOrNeverRepeats) {
    std::vector items = {1, 2, 3};
    // Index 2 is the last one, so the sequence has to wrap to index 0, which holds 1.
    int last = 2;
    RandomGenerator random(5);
    EXPECT_EQ(*ItemSelection::Select(items, last, ItemSelection::Method::Sequence, random), 1);

    int previous = 1;
    std::set<int> seen;
    for (int draw = 0; draw < 50; ++draw) {
        const int pick = *ItemSelection::Select(items, last, ItemSelection::Method::RandomExcludeLast, random);
        // std::exchange hands back the previous pick while storing the new one, so each draw is
        // compared with the one before it.
        EXPECT_NE(pick, std::exchange(previous, pick));
        seen.insert(pick);
    }
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(HelpersTest, WeightedDrawsAreDistinctAndAtMostHalfOfTheList) {
    const auto list = FromJson<ProbabilityList<int>>(
        R"({"m_Items": [1, 2, 3, 4, 5, 6, 7], "m_Probabilities": [0, 10, 0, 90, 0, 1, 0]})");
    std::vector<int> items;
    // Half of seven rounds down to three, and just three entries have a weight above zero, so the
    // outcome is certain despite the random draw.
    EXPECT_TRUE(list.GetRandomItems(5, items));
    EXPECT_THAT(items, testing::UnorderedElementsAre(2, 4, 6));

    const auto single = FromJson<ProbabilityList<int>>(R"({"m_Items": [9], "m_Probabilities": [1]})");
    // Half of one rounds down to none, so the multiple draw fails where the single draw still
    // works.
    EXPECT_FALSE(single.GetRandomItems(1, items));
    EXPECT_EQ(single.GetRandomItem(), 9);
}

TEST_F(HelpersTest, AListChecksItsIndexes) {
    auto list = FromJson<IntegerList>("[1, 2, 1]");
    // Index 3 equals the length, which appends: [1, 2, 1, 4]. Remove then drops only the first 1.
    list.Insert(3, 4);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_THAT(list.ToArray(), testing::ElementsAre(2, 1, 4));
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}

TEST_F(HelpersTest, ADeepSearchPrefersDirectChildren) {
    LoadScene(
        R"({"name": "Top", "children": [{"name": "A", "children": [{"name": "X"}, {"name": "Y"}]}, {"name": "X"}]})");
    const Transform& top = At("Top").GetTransform();
    // A comes before the direct child X, so a plain depth-first walk would return /Top/A/X.
    EXPECT_EQ(Extensions::FindDeepChild(top, "X")->Object().Location(), "/Top/X");
    EXPECT_EQ(Extensions::FindDeepChild(top, "Y")->Object().Location(), "/Top/A/Y");
    EXPECT_FALSE(Extensions::FindDeepChild(top, "Top"));
}

}  // namespace
}  // namespace hg

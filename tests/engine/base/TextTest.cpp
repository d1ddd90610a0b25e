/*
 * Checks the text, date and log helpers mostly through tables of input and expected output, with
 * emphasis on what malformed or extreme input gives. Formatting returns a bad pattern untouched,
 * decoding replaces broken bytes, parsing gives an empty result, and dates clamp to their range.
 * The time zone and the log's error count are process-wide, so their tests restore the one and
 * compare the other with a starting value.
 */
#include "engine/base/Text.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace hg {
namespace {

using testing::ElementsAre;

TEST(Text, FillsPlaceholders) {
    EXPECT_EQ(Format("{1} x {0}, {1}", 3, std::string("Coin")), "Coin x 3, Coin");
    // Doubled braces stand for single literal ones, and an inserted argument is not searched for
    // placeholders again.
    EXPECT_EQ(Format("{{{0}}}", "{1}"), "{{1}}");
    EXPECT_EQ(Format("{0:0.0} ms ({1:0.} fps)", 16.66f, 59.9f), "16.7 ms (60 fps)");
    // The minus sign does not count towards the two digits, so -5 becomes -05.
    EXPECT_EQ(Format("{0:00}:{1:00}", 7, -5), "07:-05");
}

TEST(Text, ABadPatternComesBackAsItStands) {
    // One argument is passed, so {1} is already out of range.
    for (const char* pattern : {"{1}", "{", "a } b", "{}", "{-1}", "{0", "{0:999999999}", "{0:0.0.}", "{x}"})
        EXPECT_EQ(Format(pattern, 1), pattern);
}

TEST(Text, MapsCaseBeyondAscii) {
    EXPECT_EQ(ToUpper("Ёжик, café 7"), "ЁЖИК, CAFÉ 7");
    EXPECT_EQ(ToLower("АПТЕЧКА Ñ"), "аптечка ñ");
}

TEST(Text, BrokenUtf8CostsOnlyItsOwnBytes) {
    // 0xFF never occurs in UTF-8 and 0xD1 lacks its second byte. Each costs one replacement
    // character, and the "!" between them survives.
    EXPECT_EQ(DecodeUtf8("я\xFF!\xD1"), U"я\uFFFD!\uFFFD");
    // An overlong form of the zero character, which UTF-8 forbids.
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
    EXPECT_TRUE(IsValidUtf8("я\uFFFD"));
}

TEST(Text, SplitsAndTrims) {
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(Trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
}

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_EQ(ParseFloat("2.5e1"), 25.0f);
    // 1e99 is well formed but too large for a float, so it is refused instead of becoming
    // infinity.
    for (const char* text : {"", " 1", "1x", "1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(ParseFloat(text) || ParseInt(text)) << text;
    EXPECT_FALSE(ParseInt("2147483648"));
}

TEST(DateTime, ShowsTicksAsADate) {
    // Ticks count from the start of year 1, ten million to the second. Values outside years 1 to
    // 9999 stop at the nearest end.
    const std::pair<std::int64_t, const char*> cases[] = {{621'355'968'000'000'000, "00:00-00 01.01.1970"},
                                                          {638'448'111'090'000'000, "13:45-09 29.02.2024"},
                                                          {INT64_MIN, "00:00-00 01.01.0001"},
                                                          {INT64_MAX, "23:59-59 31.12.9999"}};
    for (const auto& [ticks, text] : cases)
        EXPECT_EQ(DateTime(ticks).ToString("HH:mm-ss dd.MM.yyyy"), text);
}

TEST(DateTime, NowIsLocalTime) {
    const auto secondsIn = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
        return static_cast<double>(DateTime::Now().Ticks()) / DateTime::TicksPerSecond;
    };
    constexpr double SecondsBefore1970 = 62'135'596'800.0;
    // POSIX zone strings give the offset west of Greenwich, so "EAST-3" is three hours ahead of
    // UTC.
    EXPECT_NEAR(secondsIn("EAST-3"), SecondsBefore1970 + std::time(nullptr) + 3 * 3600, 60.0);
    unsetenv("TZ");
}

TEST(Log, TheNewestCaptureTakesLinesAndTheyDoNotCount) {
    const int errorsBefore = Log::ErrorCount();
    {
        // The inner capture must end before the warning, which then goes to the outer one. The
        // outer one never sees the inner one's error.
        const LogCapture outer;
        {
            const LogCapture inner;
            Log::Error("lost {}", 1);
            EXPECT_THAT(inner.Errors(), ElementsAre("lost 1"));
        }
        Log::Warning("careful");
        EXPECT_THAT(outer.Errors(), ElementsAre());
        EXPECT_THAT(outer.Warnings(), ElementsAre("careful"));
    }
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
    Log::Error("an error that the test expects");
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
}

}  // namespace
}  // namespace hg

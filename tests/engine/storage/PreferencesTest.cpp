/*
 * Checks that Preferences keep values and their types across restarts, limit how often they write,
 * and survive a damaged file or a failing disk. Restart stands for the end of one run and the
 * start of the next, so what is read after it has to come from the disk.
 */
#include "engine/storage/Preferences.h"
#include "engine/storage/FailingDisk.h"
#include "support/EngineTest.h"

#include <cmath>

namespace hg {
namespace {

struct PreferencesTest : EngineTest {
    std::filesystem::path File = UserFolder::PathOf(Preferences::FileName);
};

TEST_F(PreferencesTest, OutlastARunWithTheirTypes) {
    Preferences::SetInt("Count", -3);
    Preferences::SetFloat("Settings/Volume", 1.0f / 3.0f);
    // A NaN must not replace the third stored just before it.
    Preferences::SetFloat("Settings/Volume", NAN);
    Preferences::SetString("Language", "Русский\n");
    Preferences::SetString("Empty", "");
    Preferences::SetInt("Gone", 1);
    Restart();
    // Deleted only after a restart, so the deletion itself has to reach the file.
    Preferences::DeleteKey("Gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("Count"), -3);
    EXPECT_EQ(Preferences::GetFloat("Settings/Volume"), 1.0f / 3.0f);
    EXPECT_EQ(Preferences::GetString("Language"), "Русский\n");
    EXPECT_EQ(Preferences::GetString("Empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetFloat("Count", 9.0f), 9.0f);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PreferencesTest, ADraggedSliderIsWrittenOnceASecond) {
    int writes = 0;
    UserFolder::Intercept([&](FileOperation operation, const std::filesystem::path&) {
        writes += operation == FileOperation::Rename;
        return std::errc();
    });
    // The value changes in the first 16 frames, which is two seconds at 0.125 s each, and gives
    // two writes. The other 64 frames set 15 again and must cause none.
    for (int frame = 0; frame < 80; ++frame) {
        Preferences::SetInt("Slider", std::min(frame, 15));
        RunFrames(1, 0.125f);
    }
    EXPECT_EQ(writes, 2);
    // The hook refers to the local counter, so it has to go before the counter does.
    UserFolder::Intercept({});
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    UserFolder::Replace(File, "garbage");
    Restart();
    EXPECT_EQ(Preferences::GetInt("Count", 7), 7);
    EXPECT_EQ(UserFolder::Read(File.string() + ".damaged"), "garbage");
    EXPECT_FALSE(UserFolder::Exists(File));
    EXPECT_EQ(Logged().Warnings().size(), 1u);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgain) {
    Preferences::SetInt("Count", 5);
    {
        const FailingDisk disk(0);
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Nothing is set again after the failure, so the value must still count as unsaved for the
    // restart to write it.
    Restart();
    EXPECT_EQ(Preferences::GetInt("Count"), 5);
}

}  // namespace
}  // namespace hg

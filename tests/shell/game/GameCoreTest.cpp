/*
 * Checks the values that the menu and the game hand over through preferences, the pause and end of
 * a game, and the lookup of settings by difficulty. The static calls of GameCoreController act on
 * an instance from the scene, so the pause test calls one before loading it and the rest after.
 */
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "shell/game/GameConroller.h"
#include "shell/game/GameCoreController.h"
#include "support/GameTest.h"

namespace hg {
namespace {

using GameCoreTest = GameTest;

TEST_F(GameCoreTest, TheHandOverHasItsKeysAndDefaultsAndRefusesAnUnknownDifficulty) {
    EXPECT_TRUE(GameConroller::IsNewGame() && GameConroller::IsFirstRun());
    GameConroller::SetCurrentDiffusity(ComplicationType::Hard);
    GameConroller::SetLoadSlotName("slot");
    Restart();
    EXPECT_EQ(Preferences::GetInt("Diffusity"), 3);
    EXPECT_EQ(Preferences::GetString("LoadSlotName"), "slot");

    Preferences::SetInt("NewGame", 2);
    EXPECT_FALSE(GameConroller::IsNewGame());
    // Both numbers lie outside the known difficulties. Each read falls back to Ghost and logs one
    // warning, which makes the two counted below.
    for (const int stored : {5, -1}) {
        Preferences::SetInt("Diffusity", stored);
        EXPECT_EQ(GameConroller::CurrentDiffusity(), ComplicationType::Ghost) << stored;
    }
    EXPECT_EQ(Logged().Warnings().size(), 2U);
}

TEST_F(GameCoreTest, TheLastPauseWinsAndTheGameEndsOnce) {
    GameCoreController::SetPause(true);
    EXPECT_FALSE(GameConroller::IsPaused());

    LoadScene(R"({"name": "Game", "components": {"GameCoreController": {}}})");
    std::vector<float> scalesHeard;
    int ends = 0;
    GameCoreController::Instance()->OnGamePaused.AddListener([&](bool) { scalesHeard.push_back(Time::Scale()); });
    GameCoreController::Instance()->OnGameEnded.AddListener([&] { ++ends; });
    for (const bool pause : {true, true, false}) {
        GameCoreController::SetPause(pause);
        GameCoreController::GameEnded();
    }
    // Listeners hear of a change before the time scale follows: the first pause still finds 1, and
    // the release still finds 0. One release is enough after two pauses, as they are not counted.
    EXPECT_THAT(scalesHeard, testing::ElementsAre(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(GameConroller::IsPaused());
    EXPECT_EQ(ends, 1);
}

TEST_F(GameCoreTest, ATableAnswersWithItsFirstRowAndNamesAMissingOne) {
    // Easy is listed twice on purpose, to show that the earlier row answers.
    const ChangableValue table{{{ComplicationType::Easy, 1.0f}, {ComplicationType::Easy, 2.0f}}};
    EXPECT_EQ(table.GetByDiffusity(ComplicationType::Easy), 1.0f);
    EXPECT_THAT([&] { table.GetByDiffusity(ComplicationType::Hard); },
                testing::ThrowsMessage<std::out_of_range>("Dont have settings for: Hard"));
}

}  // namespace
}  // namespace hg

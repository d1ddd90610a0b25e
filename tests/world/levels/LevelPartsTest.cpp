/*
 * Plays a small scene of a yard, a cellar and the manager that switches between them, and checks
 * the switch itself, what a save keeps of it, and details that follow the graphics quality. A test
 * calls Start, which loads the scene, writes the manager's begin and end events into m_events and
 * runs three frames, then uses the manager or a door and lets time pass. The listeners are added
 * before those frames, so a switch that a continued game makes in them is recorded too.
 * Preferences, settings and the mixer are reached statically, not through the scene.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/data/Type.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "shell/game/GameConroller.h"
#include "shell/settings/SettingsContainer.h"
#include "support/GameTest.h"
#include "support/Near.h"
#include "world/levels/LevelChanger.h"
#include "world/levels/LevelsPartManager.h"

namespace hg {
namespace {

using testing::ElementsAre;

class LevelPartsTest : public GameTest {
protected:
    void Start() {
        // Part 2 is the one part there is. Entering it turns Cellar on and Yard off, and the null
        // in its enable list is an entry that the switch has to get past.
        LoadScene(R"(
            {"name": "Game", "components": {"GameCoreController": {}, "DataHandler": {}, "LocalizationBehaviour": {}}},
            {"name": "Player", "components": {"Player": {}, "PlayerInput_PC": {}, "PlayerInput_Mobile": {}}},
            {"name": "Yard", "position": [1, 0, 0]},
            {"name": "Cellar", "active": false, "position": [100, 0, 0]},
            {"name": "Nowhere", "components": {"LevelChanger": {"TargetScene": 7}}},
            {"name": "WayOut", "components": {"LevelChanger": {"TargetScene": -1}}},
            {"name": "Parts", "template": "templates/levels/level_parts.json", "components": {"LevelsPartManager": {
                "Player": "Player",
                "Scenes": [{"ID": 2, "EnterPoint": "Cellar", "ExitPoint": "Yard",
                            "Objects": {"enable": ["Cellar", null], "disable": ["Yard"]}}]}}},
            {"name": "Title", "components": {"Label": {}}},
            {"name": "Mark", "active": false},
            {"name": "Zone", "position": [115, 0, 0], "components": {"MapChunk": {
                "zoneTitle": "Title", "zoneName": "zone_yard",
                "onUnlocked": [{"call": "Mark:SceneObject.SetActive", "with": true}]}}},
            {"name": "Grass", "components": {"LevelDetailsChanger": {"details": [
                {"ForGraphics": "Low", "Items": ["./Tufts"]}]}}, "children": [{"name": "Tufts"}]})");
        // A test may start twice, so this drops the words of the earlier run.
        m_events.clear();
        Parts().OnLevelBeginSwitch.AddListener([this](int id) { m_events.push_back(fmt::format("begin {}", id)); });
        Parts().OnLevelEndSwitch.AddListener([this](int id) { m_events.push_back(fmt::format("end {}", id)); });
        RunFrames(3);
    }

    static LevelsPartManager& Parts() { return At<LevelsPartManager>("Parts"); }
    static Transform& PlayerPlace() { return At("Player").GetTransform(); }
    static float MusicLevel() { return Resources::Load<AudioMixer>("settings/mixer.json")->Decibels("music"); }

    std::vector<std::string> m_events;
};

TEST_F(LevelPartsTest, ASwitchPausesAndMutesBehindItsScreenAndIgnoresAnother) {
    Start();
    SettingsContainer::SetVolumeMusic(0.1f);
    // The second call comes while the first switch is still running and must leave no trace: the
    // list at the end holds one pair for part 2.
    Parts().LoadScene(2);
    Parts().UnloadScene(2);
    // The checks at 2.9 s and 3.1 s bracket the end of the switch.
    RunSeconds(2.9f);
    EXPECT_TRUE(GameConroller::IsPaused() && At("Parts/Loader").IsActive() && !At("Cellar").IsActive());
    // Muted although the volume is set. Afterwards 0.1 reads as 20 * log10(0.1) = -20 dB.
    EXPECT_NEAR(MusicLevel(), -60.0f, 0.01f);

    RunSeconds(0.2f);
    EXPECT_FALSE(GameConroller::IsPaused() || At("Parts/Loader").IsActive() || At("Yard").IsActive());
    EXPECT_TRUE(At("Cellar").IsActive() && Parts().InBuilding());
    EXPECT_TRUE(Near(PlayerPlace().Position(), {100, 0, 0}));
    EXPECT_NEAR(MusicLevel(), -20.0f, 0.01f);
    EXPECT_EQ(Preferences::GetInt("Level_2_loaded"), 1);

    Parts().ReturnToMain();
    RunSeconds(3.1f);
    // Already outdoors, so this adds no second "begin -1".
    Parts().ReturnToMain();
    EXPECT_TRUE(At("Yard").IsActive() && !Parts().InBuilding());
    EXPECT_TRUE(Near(PlayerPlace().Position(), {1, 0, 0}));
    EXPECT_THAT(m_events, ElementsAre("begin 2", "end 2", "begin -1", "end -1"));
}

TEST_F(LevelPartsTest, AContinuedGameIsInItsPartAndKnowsItsZonesWithoutAnnouncingThem) {
    DataHandler::EnabledSaving = true;
    Start();
    Parts().LoadScene(2);
    RunSeconds(3.1f);
    EXPECT_FALSE(At("Mark").IsActive());
    // At x = 100, where the cellar puts the player, Mark is still off; 0.1 further the zone shows
    // its title. Its edge lies between the two.
    PlayerPlace().SetPosition({100.1f, 0, 0});
    RunFrames();
    EXPECT_EQ(At<Label>("Title").Text(), "Двор лесника");
    At<DataHandler>("Game").Autosave();

    Restart();
    GameConroller::SetIsNewGame(false);
    GameConroller::SetLoadSlotName(SaveManager::GetLastes().Name);
    Start();
    // Mark starts inactive in the scene, so the zone's unlocking has come back with the save.
    EXPECT_TRUE(At("Cellar").IsActive() && Parts().InBuilding() && At("Mark").IsActive());
    EXPECT_EQ(At<Label>("Title").Text(), "");
    EXPECT_THAT(m_events, ElementsAre("begin 2", "end 2"));
}

TEST_F(LevelPartsTest, ADoorToAnUnknownPartOnlyLogsAndAWayOutDoesNothingOutdoors) {
    Start();
    At<LevelChanger>("Nowhere").GoTo();
    At<LevelChanger>("WayOut").GoTo();
    RunFrames();
    EXPECT_FALSE(GameConroller::IsPaused());
    // Exactly one error, so the way out logs nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no part 7")));
    EXPECT_TRUE(m_events.empty());
}

TEST_F(LevelPartsTest, APartCountsAsEnteredByItsPreferenceAndOnlyWithoutOneByItsSceneData) {
    Start();
    // Works on a copy, which leaves the manager's own data as it was.
    LevelsPartManager::LevelPartData part = *Parts().FindData(2);
    const std::tuple<std::optional<int>, bool, bool> cases[] = {
        {std::nullopt, false, false}, {std::nullopt, true, true}, {1, false, true}, {0, true, false}};
    for (const auto& [preference, inSceneData, entered] : cases) {
        // Deleting first keeps a row without a preference from reading an earlier value.
        Preferences::DeleteKey("Level_2_loaded");
        if (preference)
            Preferences::SetInt("Level_2_loaded", *preference);
        part.wasLoaded = inSceneData;
        EXPECT_EQ(part.WasLoaded(), entered) << preference.value_or(-1) << inSceneData;
    }
}

TEST_F(LevelPartsTest, DetailsFollowTheGraphicsQuality) {
    Start();
    // The change of quality takes effect at once, with no frame run in between.
    EXPECT_FALSE(At("Grass/Tufts").IsActive());
    SettingsContainer::SetGraphics(GraphicsType::High);
    EXPECT_TRUE(At("Grass/Tufts").IsActive());
}

}  // namespace
}  // namespace hg

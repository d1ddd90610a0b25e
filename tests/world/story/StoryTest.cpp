/*
 * Plays a four-task story in a small scene and checks what is said, in which order, and what a
 * saved game brings back. StartLevel loads the scene and hooks listeners to the tasks, which write
 * to one shared log, so most tests compare that log with an exact list. Reach completes a task by
 * destroying its trigger object, and Continue restarts from the latest save and loads the same
 * scene again. Play can also be called with a scenario directly, which makes the story speak
 * without completing a task.
 */
#include "engine/audio/AudioSource.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Label.h"
#include "shell/game/GameConroller.h"
#include "support/GameTest.h"
#include "world/levels/LevelsPartManager.h"
#include "world/story/AdditionalSpeaker.h"
#include "world/story/GameEventController.h"

namespace hg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Long enough for any scenario of the fixture.
constexpr float ScenarioSeconds = 4.0f;

/// Four tasks with the triggers "T0" to "T3". Task 1 has no phrases, and task 3 makes tasks 1 and 2 needless.
class StoryTest : public GameTest {
protected:
    void StartLevel() {
        // The voice is the AudioSource on Story itself, and the title of the latest task goes to
        // the Label on Title. Of the ids that task 3 completes, 9 and -1 match no task and must do
        // no harm.
        LoadScene(R"(
            {"name": "Saves", "components": {"DataHandler": {}, "LocalizationBehaviour": {}, "GameCoreController": {}}},
            {"name": "Parts", "components": {"LevelsPartManager": {
                "Player": ".", "mixer": "settings/mixer.json",
                "Scenes": [{"ID": 1, "EnterPoint": ".", "ExitPoint": "."}]}}},
            {"name": "T0"}, {"name": "T1"}, {"name": "T2"}, {"name": "T3"},
            {"name": "Title", "components": {"Canvas": {}, "Label": {}}},
            {"name": "Remarks", "components": {"AdditionalSpeaker": {"scenarios": [{"Phrases": [{"phraseID": "r"}]}]}}},
            {"name": "Story", "components": {"AudioSource": {}, "GameEventController": {
                "_speaker": ".", "TaskDescription": "Title", "GameEvents": [
                {"MustDestroy": "T0", "TaskTitleID": "first",
                 "scenario": {"DelayBetweenPhrases": 0.5, "Phrases": [{"phraseID": "ui_yes"}, {"phraseID": "b"}]}},
                {"MustDestroy": "T1", "TaskTitleID": "second"},
                {"MustDestroy": "T2", "TaskTitleID": "third", "scenario": {"Phrases": [{"phraseID": "c"}]}},
                {"MustDestroy": "T3", "TaskTitleID": "last", "AutocompleteTasksID": [1, 2, 9, -1],
                 "scenario": {"Phrases": [{"phraseID": "d", "phrases": {"RU": "sounds/player/death.ogg"}}]}}
            ]}}})");
        // The listeners are added before the frames below run, so whatever fires in those is
        // logged. Each lambda copies index, because the loop goes on changing it.
        for (int index = 0; GameEventBasic & task : Story().GameEvents) {
            task.OnTriggered.AddListener([this, index] { heard.push_back(fmt::format("fired {}", index)); });
            task.OnEndedPlay.AddListener([this, index] { heard.push_back(fmt::format("next is {}", index)); });
            task.scenario.BeginSubtitle.AddListener([this](const std::string& text) { heard.push_back(text); });
            ++index;
        }
        RunFrames(2);
    }

    void Reach(std::string_view trigger) {
        At(trigger).DestroyNow();
        RunFrames(2);
    }

    void Continue() {
        // The name is copied before Restart, and the slot is chosen before StartLevel, since the
        // level takes up the saved state while it loads and starts.
        const std::string slot = SaveManager::GetLastes().Name;
        Restart();
        // Drops the lines of the first session, so that the log holds only what the continued game
        // says.
        heard.clear();
        GameConroller::SetIsNewGame(false);
        GameConroller::SetLoadSlotName(slot);
        StartLevel();
        RunSeconds(0.5f);
    }

    // These look their object up on each call, so they also work after Continue has replaced the
    // scene. A pointer from ScenarioOf does not outlive the level, and a task outside 0 to 3
    // throws.
    static GameEventController& Story() { return At<GameEventController>("Story"); }
    static AdditionalSpeaker& Remarks() { return At<AdditionalSpeaker>("Remarks"); }
    static GameEventBasic::Scenario* ScenarioOf(int task) { return &Story().GameEvents.at(task).scenario; }
    static std::string_view Title() { return At<Label>("Title").Text(); }

    // Holds "fired N" when task N triggers, "next is N" when speech ends and task N is the one to
    // come, and the bare text of each subtitle. Remarks are not logged, as only the story's tasks
    // have listeners.
    std::vector<std::string> heard;
};

TEST_F(StoryTest, TasksFireInOrderAndAScenarioEndsWithTheHookOfTheNextObjective) {
    StartLevel();
    // T1 is gone before its turn. Nothing may fire until T0 follows, and then task 1 completes by
    // itself once the speech of task 0 is over.
    Reach("T1");
    EXPECT_THAT(heard, IsEmpty());

    Reach("T0");
    EXPECT_EQ(Title(), "first");
    EXPECT_EQ(Story().CurrentEvent(), 1);

    // Task 0 has no clips, so reading time counts: about 1.1 + 0.5 + 1.1 + 0.5 = 3.2 s, which fits
    // in the 4 s waited.
    RunSeconds(ScenarioSeconds);
    EXPECT_THAT(heard, ElementsAre("fired 0", "Да", "b", "next is 1", "fired 1"));
    EXPECT_EQ(Story().CurrentEvent(), 2);
    EXPECT_EQ(ScenarioOf(0)->_currentPhrase, 0);
}

TEST_F(StoryTest, ReachingALaterTaskSkipsThoseThatItMakesNeedless) {
    StartLevel();
    Reach("T0");
    Reach("T3");
    // Task 3 has to wait as well: the speech of task 0 is still running, so task 1 stays current
    // until it ends.
    EXPECT_EQ(Story().CurrentEvent(), 1);

    RunSeconds(3 * ScenarioSeconds);
    // Tasks 1 and 2 never fire, although T1 and T2 still exist, and no "next is" follows "d"
    // because no task is left.
    EXPECT_THAT(heard, ElementsAre("fired 0", "Да", "b", "next is 1", "fired 3", "d"));
    EXPECT_EQ(Story().CurrentEvent(), GameEventController::NoTask);
    EXPECT_FALSE(Story().IsScenarioPlaying());
}

TEST_F(StoryTest, TheStoryWaitsForARemarkAndIsHeardOnceAndNoRemarkInterrupts) {
    StartLevel();
    EXPECT_THROW(Remarks().Play(1), std::out_of_range);
    EXPECT_TRUE(Remarks().Play(0));
    EXPECT_FALSE(Remarks().Play(0));

    Reach("T0");
    // The remark "r" has one letter and no clip, so it is shown for 1 + 1/15 s, about 1.07. At 0.5
    // s it still holds back the story's phrases, though not the firing of the task; at 1.5 s the
    // story is speaking.
    RunSeconds(0.5f);
    EXPECT_THAT(heard, ElementsAre("fired 0"));

    RunSeconds(1.0f);
    EXPECT_FALSE(Remarks().Play(0));
    RunSeconds(2 * ScenarioSeconds);
    EXPECT_THAT(heard, ElementsAre("fired 0", "Да", "b", "next is 1"));
    EXPECT_TRUE(Remarks().Play(0));
}

TEST_F(StoryTest, OneRequestWaitsAndFurtherOrEmptyOnesComeToNothing) {
    StartLevel();
    // Task 1 has no phrases, so the request ends in a logged error and leaves nothing waiting.
    Story().Play(ScenarioOf(1));
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Entry scenario is empty")));

    Story().Play(ScenarioOf(2));
    Story().Play(ScenarioOf(0));
    Story().Play(ScenarioOf(3));
    RunSeconds(3 * ScenarioSeconds);
    // "c" plays at once, task 0 waits and task 3 finds the one waiting place taken. Both endings
    // name task 0, because playing a scenario by hand does not advance the story.
    EXPECT_THAT(heard, ElementsAre("c", "next is 0", "Да", "b", "next is 0"));
}

TEST_F(StoryTest, APhraseLastsAsLongAsItsClipAndIsHeldWhileALevelPartIsSwitched) {
    StartLevel();
    Story().Play(ScenarioOf(3));
    const AudioSource& voice = At<AudioSource>("Story");
    ASSERT_TRUE(voice.IsPlaying());

    // The switch begins in the same frame as the speech, so practically the whole clip is still to
    // be heard after it. That is why the checks below can count from its full length.
    At<LevelsPartManager>("Parts").LoadScene(1);
    RunSeconds(1.0f);
    EXPECT_FALSE(voice.IsPlaying());

    while (At<LevelsPartManager>("Parts").IsSwitching())
        RunFrames();
    RunSeconds(voice.Clip()->Length() - 0.1f);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_TRUE(Story().IsScenarioPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(Story().IsScenarioPlaying());
}

TEST_F(StoryTest, ALevelPartSwitchSavesOnlyWhenItEndsInSilence) {
    DataHandler::EnabledSaving = true;
    StartLevel();
    // This is a reference, so it shows slots that are added later, while the count below stays as
    // it was.
    const std::vector<SaveSlot>& slots = At<DataHandler>("Saves").Slots;
    const std::size_t before = slots.size();
    LevelsPartManager& parts = At<LevelsPartManager>("Parts");
    Story().Play(ScenarioOf(3));
    parts.LoadScene(1);
    RunSeconds(3.1f);
    // Guards the next check: without speech at this moment, the unchanged number of slots would
    // prove nothing.
    ASSERT_TRUE(Story().IsScenarioPlaying());
    EXPECT_EQ(slots.size(), before);

    // Lets the speech run out, so that the second switch ends in silence and adds exactly one
    // slot.
    RunSeconds(ScenarioSeconds);
    parts.UnloadScene(1);
    RunSeconds(3.1f);
    EXPECT_EQ(slots.size(), before + 1);
}

TEST_F(StoryTest, APhraseWithoutAClipIsShownForAsLongAsItsTextTakesToRead) {
    StartLevel();
    GameEventBasic::Scenario scenario;
    scenario.DelayBetweenPhrases = 0.5f;
    scenario.Phrases = {{.phraseID = "a remark of thirty characters."}};
    bool isShown = false;
    scenario.BeginSubtitle.AddListener([&](const std::string&) { isShown = true; });
    scenario.EndSubtitle.AddListener([&] { isShown = false; });

    // A second to notice the line, and a second for each fifteen characters.
    Remarks().Play(&scenario);
    // The text has 30 characters, which gives 1 + 30/15 = 3 s. It is still shown at 2.9 s and gone
    // at 3.1 s, and the pause of 0.5 s ends the scenario at about 3.5 s, before the last check at
    // 3.6 s.
    RunSeconds(2.9f);
    EXPECT_TRUE(isShown);
    RunSeconds(0.2f);
    EXPECT_FALSE(isShown);
    EXPECT_TRUE(Remarks().IsScenarioPlaying()) << "the pause after the last phrase";
    RunSeconds(0.5f);
    EXPECT_FALSE(Remarks().IsScenarioPlaying());
}

TEST_F(StoryTest, ASaveMadeDuringSpeechContinuesWithTheNextTask) {
    DataHandler::EnabledSaving = true;
    StartLevel();
    Reach("T0");
    At<DataHandler>("Saves").Autosave();

    Continue();
    // The interrupted speech is not repeated. The title comes from the save, and T0, which the
    // scene file creates again, has been removed.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Title(), "first");
    EXPECT_FALSE(Find::AtPath("T0"));

    Reach("T3");
    RunSeconds(2 * ScenarioSeconds);
    EXPECT_THAT(heard, ElementsAre("fired 3", "d"));

    // The end of the last scenario has saved a finished story, with no phrase to come back to.
    EXPECT_EQ(SaveStore::Load<int>("Tasks_CurrentPhrase", SaveManager::GetLastes().GameFilePath()), -1);
    Continue();
    EXPECT_EQ(Story().CurrentEvent(), GameEventController::NoTask);
    EXPECT_EQ(Title(), "last");
}

}  // namespace
}  // namespace hg

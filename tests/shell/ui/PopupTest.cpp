/*
 * Checks how the pop-up question, the pause menu and the cursor share control of the game, and
 * then a few widgets on their own. A question stops time and frees the cursor, and closing it must
 * give back the state that the screens beneath still need. The pop-up tests run on the shell and
 * pause scenes of a level with a bare player, and answers reach the test through a callback that
 * collects them.
 */
#include "engine/host/Cursor.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/ElementGroup.h"
#include "framework/core/entity/Player.h"
#include "shell/game/GameCoreController.h"
#include "shell/menus/PauseMenu.h"
#include "shell/saves/SaveManager.h"
#include "shell/ui/AdvancedButton.h"
#include "shell/ui/GameUIManager.h"
#include "shell/ui/SwitchableButton.h"
#include "support/GameTest.h"

namespace hg {
namespace {

using testing::ElementsAre;

class PopupTest : public GameTest {
protected:
    PopupTest() {
        LoadScene(R"({"name": "Game", "components": {"GameCoreController": {}}},
                     {"name": "Player", "components": {"Player": {}}},
                     {"include": "scenes/level_a/shell.json"}, {"include": "scenes/level_a/pause.json"})");
        RunFrames();
        // Play begins with the cursor locked, so a later lock or release can be told apart.
        Cursor::SetLocked(true);
    }

    void Ask(std::string tag = "AskSettings") {
        GameUIManager::Instance()->ShowPopop(std::move(tag), [this](PopupAnswerType it) { m_answers.push_back(it); });
    }

    void Click(const std::string& answer) {
        // The button's event is raised directly, so this works even when the question is not on
        // screen, which the first test makes use of.
        At<PushButton>("Popups/AskSettings/Panel/Answers/" + answer).OnClick.Invoke();
        RunSeconds(0.1f);
    }

    static PauseMenu& Pause() { return At<PauseMenu>("Pause/Menu"); }

    std::vector<PopupAnswerType> m_answers;
};

TEST_F(PopupTest, OneAnswerEndsOverlappingRequestsAndTheGameGoesOn) {
    Click("Yes");
    Ask();
    RunFrames();
    Ask();
    Ask("asksettings");
    RunSeconds(0.2f);
    EXPECT_TRUE(m_answers.empty()) << "an answer from before the question does not count";
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_FALSE(Cursor::IsLocked());

    Click("No");
    // One click answers for several requests, and the count matters: three were made and two are
    // answered.
    EXPECT_THAT(m_answers, ElementsAre(PopupAnswerType::Negative, PopupAnswerType::Negative));
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(Cursor::IsLocked());
}

TEST_F(PopupTest, LeavesThePauseAndTheCursorOfTheScreenBeneath) {
    // The game is already paused and the cursor free before the question comes, so its answer may
    // undo neither.
    GameCoreController::SetPause(true);
    DesktopCursor::SetEnabled(true);
    Ask();
    Click("Yes");
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_FALSE(Cursor::IsLocked());
}

TEST_F(PopupTest, TheCursorStaysFreeUntilTheLastScreenCloses) {
    Pause().SetPauseMenu(true);
    Ask();
    Pause().SetPauseMenu(false);
    // The pause menu has closed and the desktop cursor is switched off, but the open question
    // still needs the cursor. Only its answer locks it again.
    DesktopCursor::SetEnabled(false);
    EXPECT_FALSE(Cursor::IsLocked());
    Click("Yes");
    EXPECT_TRUE(Cursor::IsLocked());
}

TEST_F(PopupTest, ThePauseMenuLeavesAPlayerWhomTheGameHoldsAlone) {
    Player& player = At<Player>("Player");
    player.LockedByGame.Set(true);
    Pause().SetPauseMenu(true);
    EXPECT_EQ(Time::Scale(), 0.0f);
    // Time stops as usual, but while the game itself holds the player the menu neither frees the
    // cursor nor sets the player's own locks, so closing it has nothing to undo there.
    EXPECT_TRUE(Cursor::IsLocked());
    EXPECT_FALSE(player.ViewLocked.Get() || player.Paused.Get());
}

TEST_F(PopupTest, WithoutSavingASlotOnlyClosesThePauseMenu) {
    SaveManager::SetSlots({SaveSlot("Old")});
    Pause().SetPauseMenu(true);
    At<PushButton>("Pause/Menu/Tabs/Saves/Slots/Slot1").OnClick.Invoke();
    EXPECT_FALSE(Pause().IsVisibled());
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(Scenes::IsLoading());
}

using WidgetTest = GameTest;

TEST_F(WidgetTest, AHalfFadedGroupIsNotVisible) {
    LoadScene(R"({"name": "G", "components": {"ElementGroup": {"Alpha": 0.5, "BlocksInput": false}, "UIGroup": {}}})");
    const ElementGroup& group = At<ElementGroup>("G");
    // At half alpha the group already counts as hidden, so hiding it changes nothing and the alpha
    // stays at 0.5. Showing it is a real change and sets the alpha to 1.
    At<UIGroup>("G").SetIsVisibled(false);
    EXPECT_TRUE(group.IsInteractable() && group.Alpha() == 0.5f);
    At<UIGroup>("G").SetIsVisibled(true);
    EXPECT_TRUE(group.BlocksInput() && group.Alpha() == 1.0f);
}

TEST_F(WidgetTest, ASwitchGoesRoundByOneStepForEachSetOfValues) {
    LoadScene(R"({"name": "S", "components": {"PushButton": {}, "SwitchableButton": {}}})");
    SwitchableButton& choice = At<SwitchableButton>("S");
    const auto click = [&] {
        choice.Button().OnClick.Invoke();
        return choice.GetCurrentValue();
    };
    choice.SetValues({2, 4, 8});
    // The clicks in the braces run from left to right, as the language guarantees. The outer
    // parentheses keep the macro from splitting the list at its commas.
    EXPECT_THAT((std::vector{click(), click(), click()}), ElementsAre(4, 8, 2));
    choice.SetValues({2, 4, 8});
    // Each call of SetValues adds a step to every click, so after the second call one click goes
    // from 2 past 4 to 8.
    EXPECT_EQ(click(), 8);
}

TEST_F(WidgetTest, FurtherPartsTakeTheStatesColourWithoutTheMultiplier) {
    LoadScene(R"({"name": "B", "components": {"Label": {}, "AdvancedButton": {
        "Colors": {"Disabled": [0.25, 0, 0], "Multiplier": 2}, "otherParts": [{"text": "."}, {}]}}})");
    At<AdvancedButton>("B").SetInteractable(false);
    // The part named by a dot is the button's own object. It gets 0.25 as written and not 0.5, and
    // the empty entry after it must do no harm.
    EXPECT_EQ(At<Label>("B").GetColor(), (Color{0.25f, 0.0f, 0.0f}));
}

}  // namespace

}  // namespace hg

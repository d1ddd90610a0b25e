/*
 * Checks doors, lock screens and a note in a scene that is loaded again for each case. A test
 * passes its objects to Load, puts items in the backpack with Give and presses with Use;
 * RunSeconds then carries the door past its waits before the lock, the leaf and the item count are
 * read. DoorWith turns one door text into the variant a test needs. The lock screens are also
 * driven directly, through their fields and callback, and the time scale shows whether they hold
 * the game paused.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "framework/core/entity/Player.h"
#include "framework/core/touch/UIMobileControlls.h"
#include "framework/items/Inventory.h"
#include "shell/game/GameConroller.h"
#include "support/GameTest.h"
#include "world/interaction/AdvancedInteractable.h"
#include "world/interaction/CombinationUnlockScreen.h"
#include "world/interaction/Note.h"
#include "world/interaction/UnlockingScreen.h"

#include <fmt/core.h>

namespace hg {
namespace {

/// A player with a backpack and his inventory screen, the doors of the level, the two lock screens and a note, all in
/// one scene.
class InteractablesTest : public GameTest {
protected:
    /// `doors` are more objects; each may use the screens "Picking" and "Dialling".
    void Load(std::string_view doors) {
        // The braces are doubled because fmt reads this text; the last single pair takes `doors`.
        // Braces inside `doors` stay single, since fmt does not parse its arguments.
        LoadScene(fmt::format(R"(
            {{"name": "Services", "components": {{"GameCoreController": {{}}, "DataHandler": {{}},
                                                 "PlayerActionSystem": {{}}}}}},
            {{"name": "Player", "components": {{
                "Player": {{"m_Inventory": "."}}, "PlayerInput_PC": {{}},
                "PlayerSystemCore": {{"InventoryItemsParent": "/Bags/Inventory/Panel/Rows",
                                      "InventoryItemTemplate": "/Bags/Inventory/Panel/Rows/Row",
                                      "InventoryViewGroup": "/Bags/Inventory"}},
                "Inventory": {{"m_DropItemsOnDeath": false, "m_InitialContainers": [
                    {{"m_Name": "Backpack", "m_Flag": ["Storage"], "m_Size": 6}}]}}}},
             "children": [{{"name": "ArmsView", "components": {{"Camera": {{"IsOverlay": true}}}}}}]}},
            {{"name": "Bags", "components": {{"Canvas": {{}}}}, "children": [
                {{"name": "Inventory", "template": "templates/screens/inventory.json"}}]}},
            {{"name": "Screens", "children": [
                {{"name": "Picking", "template": "templates/screens/lock_pick.json"}},
                {{"name": "Dialling", "template": "templates/screens/combination_lock.json"}}]}},
            {})",
                              doors));
        // The first frame brings the Start calls, so that tests meet components that have started.
        RunFrames();
    }

    static Inventory& Belongings() { return At<Inventory>("Player"); }
    static int Count(std::string_view item) { return Belongings().GetItemCount(item); }
    // Names the Storage flag, which in this scene is the flag of the six-place Backpack.
    static void Give(std::string_view item, int count) {
        Belongings().AddItem(item, count, ItemContainerFlags::Storage);
    }

    /// Presses as the player does, and lets the first frame of it pass.
    void Use(std::string_view door) {
        At<AdvancedInteractable>(door).Interactive();
        RunFrames();
    }

    // %s marks where the settings go. It is not an fmt field, so the JSON braces around it need no
    // doubling. Shown, Hidden and Obstacle stand beside the door for settings to name; Shown
    // starts inactive, so that being switched on can be seen.
    static constexpr std::string_view Door = R"(
        {"name": "Door", "template": "templates/props/plank_door.json", "overrides": {"Leaf": {"components": {
            "AdvancedInteractable": {%s}}}}},
        {"name": "Shown", "active": false}, {"name": "Hidden"}, {"name": "Obstacle"})";

    static std::string DoorWith(std::string_view settings) {
        std::string text(Door);
        // Replaces the two characters of the mark. The settings land inside the braces of
        // AdvancedInteractable, so they are written as bare members without braces of their own.
        text.replace(text.find("%s"), 2, settings);
        return text;
    }
};

TEST_F(InteractablesTest, AKeyIsUsedUpOnceAndOnlyByThePressThatOpensTheLock) {
    // Tokens stack where keys do not, so that a second one could be taken.
    Load(DoorWith(R"("NeedItem": "Coin", "ShowAfterUseItem": "Shown", "HideAfterUseItem": "Hidden")"));
    // Two coins, so that a second payment would show: one press that pays leaves 1, two would
    // leave 0.
    Give("Coin", 2);
    Use("Door/Leaf");
    Use("Door/Leaf");  // within the wait of the latch
    EXPECT_EQ(Count("Coin"), 1);
    // The lock opens a moment after the press that pays, not in the same frame, so time passes
    // before it is checked.
    RunSeconds(0.1f);
    EXPECT_FALSE(At<AdvancedInteractable>("Door/Leaf").IsLocked());
    EXPECT_TRUE(At("Shown").IsActiveSelf());
    EXPECT_FALSE(At("Hidden").IsActiveSelf());

    // The cool-down swallows a press; after it the door opens and shuts without asking for keys again.
    Use("Door/Leaf");
    EXPECT_FALSE(At<AdvancedInteractable>("Door/Leaf").IsOpened());
    // Outlasts the cool-down that swallowed the press before it.
    RunSeconds(1.2f);
    Use("Door/Leaf");
    EXPECT_TRUE(At<AdvancedInteractable>("Door/Leaf").IsOpened());
    RunSeconds(1.2f);
    Use("Door/Leaf");
    EXPECT_FALSE(At<AdvancedInteractable>("Door/Leaf").IsOpened());
    // Five presses in all have cost a single coin.
    EXPECT_EQ(Count("Coin"), 1);
}

TEST_F(InteractablesTest, NoKeyGoesWhileSomethingElseHoldsTheLockOrForOpeningALockGame) {
    // The first lock is held by an object that is still active, the second needs its lock game
    // won. Both players own the key, so its absence cannot be why the door stays locked.
    const std::string_view cases[] = {R"("NeedItem": "Key", "NeedHide": "Obstacle")",
                                      R"("NeedItem": "Key", "NeedHack": true, "_unlocking": "Screens/Picking")"};
    for (const std::string_view settings : cases) {
        Load(DoorWith(settings));
        Give("Key", 1);
        Use("Door/Leaf");
        RunSeconds(0.2f);
        EXPECT_EQ(Count("Key"), 1) << settings;
        EXPECT_TRUE(At<AdvancedInteractable>("Door/Leaf").IsLocked()) << settings;
    }

    // The lock game won is what uses the key.
    At<UnlockingBase>("Screens/Picking").unlockedCallback.Invoke();
    EXPECT_EQ(Count("Key"), 0);
    EXPECT_FALSE(At<AdvancedInteractable>("Door/Leaf").IsLocked());

    // Once the object in the way has gone, the lock opens by it alone.
    Load(DoorWith(R"("NeedItem": "Key", "NeedHide": "Obstacle")"));
    Give("Key", 1);
    // Deactivating the obstacle is enough; it need not be destroyed.
    At("Obstacle").SetActive(false);
    Use("Door/Leaf");
    RunSeconds(0.2f);
    EXPECT_FALSE(At<AdvancedInteractable>("Door/Leaf").IsLocked());
}

TEST_F(InteractablesTest, ARestoredDoorStandsAsSavedWithItsLockObjectsSwitched) {
    Load(DoorWith(R"("NeedItem": "Key", "ShowAfterUseItem": "Shown", "HideAfterUseItem": "Hidden")"));
    Give("Key", 1);
    // The first press spends the key, the wait outlasts the cool-down, and the second press opens
    // the leaf, which then has 1.5 seconds to finish its swing.
    Use("Door/Leaf");
    RunSeconds(1.2f);
    Use("Door/Leaf");
    RunSeconds(1.5f);
    // Held by value, because the scene it was taken from is replaced by the next load.
    const PlayerInteractionHistory::InteractableEvent saved = At<AdvancedInteractable>("Door/Leaf").BuildToMemory();
    ASSERT_TRUE(saved.IsOpened);

    Load(DoorWith(R"("NeedItem": "Key", "ShowAfterUseItem": "Shown", "HideAfterUseItem": "Hidden")"));
    AdvancedInteractable& door = At<AdvancedInteractable>("Door/Leaf");
    // The new player has been given no key, so it is the saved record alone that unlocks this
    // door.
    door.SetupFromMemory(saved);
    RunSeconds(0.2f);
    const ClipPlayer& swing = At<ClipPlayer>("Door/Leaf");
    EXPECT_TRUE(door.IsOpened());
    EXPECT_FALSE(door.IsLocked());
    // After only 0.2 seconds the clip already stands at its full length: the leaf is put in its
    // end position and does not play its way there.
    EXPECT_FLOAT_EQ(swing.PlayTime(), swing.Clip()->Length());
    EXPECT_TRUE(At("Shown").IsActiveSelf());
    EXPECT_FALSE(At("Hidden").IsActiveSelf());

    // It shuts from there, rather than swinging open again.
    RunSeconds(1.0f);
    Use("Door/Leaf");
    EXPECT_FALSE(door.IsOpened());
}

TEST_F(InteractablesTest, APickWearsOnlyWhileItsTurnIsHeld) {
    Load(DoorWith(R"("NeedHack": true, "_unlocking": "Screens/Picking")"));
    Give("Lock Pick", 1);
    UnlockingScreen& screen = At<UnlockingScreen>("Screens/Picking");
    screen.Setup(0);
    screen.currentDepth = UnlockingScreen::MaxDepth;  // allows no turn at all
    // A second without the button held leaves the pick whole, even with the lock set to allow no
    // turn.
    RunSeconds(1.0f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(Count("Lock Pick"), 1);

    // The press is queued once and counts as held until the release is queued, so the strain lasts
    // one second. The time scale is 0 here, so the wear cannot depend on scaled game time.
    Input::Queue(KeyEvent{Key::MouseLeft, true});
    RunSeconds(1.0f);
    Input::Queue(KeyEvent{Key::MouseLeft, false});
    RunSeconds(2.0f);
    EXPECT_EQ(Count("Lock Pick"), 0);
}

TEST_F(InteractablesTest, TheWheelsOpenAtZeroWhateverTheCodeAndWhileTheGameIsPaused) {
    Load(DoorWith(R"("NeedHack": true, "_unlocking": "Screens/Dialling", "PlayAfterItemUse": true)"));
    Use("Door/Leaf");
    CombinationUnlockScreen& screen = At<CombinationUnlockScreen>("Screens/Dialling");
    ASSERT_TRUE(screen.Object().IsActive());
    EXPECT_EQ(Time::Scale(), 0.0f);
    // Gives the screen a known code. The digits fill the wheels from the right with zeros in
    // front, so 7 becomes 0, 0, 0, 7.
    screen.Setup(7);
    std::vector<int> code;
    code.reserve(screen.rollers.size());
    for (const CombinationUnlockScreen::RollerInfo& roller : screen.rollers)
        code.push_back(roller.TargetValue);
    EXPECT_EQ(code, (std::vector<int>{0, 0, 0, 7}));

    // Every wheel gets the same angle, though the last one's target is 7 and the others' 0. The
    // lock opens all the same, so the targets do not decide it.
    for (const CombinationUnlockScreen::RollerInfo& roller : screen.rollers)
        roller.Target->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    RunFrames();
    EXPECT_TRUE(screen.IsUnlocked());
    // The screen stays up for a while after it is solved and then closes by itself, which has to
    // work while the time scale is still 0.
    RunSeconds(1.1f);
    EXPECT_FALSE(screen.Object().IsActive());
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(InteractablesTest, ALockScreenPutsTheDisplayAndTheArmsAwayUntilItCloses) {
    for (const std::string_view screen : {"Screens/Picking", "Screens/Dialling"}) {
        // No door is needed, as the screen is set up directly. Hud is marked by its UIManager and
        // Story by holding the task label; Elsewhere has neither, and shows that other canvases
        // are left alone.
        Load(R"({"name": "Hud", "components": {"Canvas": {}, "UIManager": {}}},
                {"name": "Story", "components": {"Canvas": {}}, "children": [{"name": "Task", "components": {
                    "Element": {}, "Label": {}}}]},
                {"name": "Speaker", "components": {"GameEventController": {"TaskDescription": "Story/Task"}}},
                {"name": "Elsewhere", "components": {"Canvas": {}}})");
        At<UnlockingBase>(screen).Setup(UnlockingBase::AnyId);
        RunFrames();
        EXPECT_FALSE(At<Canvas>("Hud").IsEnabled()) << screen;
        EXPECT_FALSE(At<Canvas>("Story").IsEnabled()) << screen;
        EXPECT_FALSE(At<Camera>("Player/ArmsView").IsEnabled()) << screen;
        EXPECT_TRUE(At<Canvas>("Elsewhere").IsEnabled()) << screen;

        // No frame runs between this and the checks, so switching the screen off must itself bring
        // the canvases and the arms camera back.
        At(screen).SetActive(false);
        EXPECT_TRUE(At<Canvas>("Hud").IsEnabled()) << screen;
        EXPECT_TRUE(At<Canvas>("Story").IsEnabled()) << screen;
        EXPECT_TRUE(At<Camera>("Player/ArmsView").IsEnabled()) << screen;
    }
}

TEST_F(InteractablesTest, HidingANoteGivesTheTouchControlsBackOnlyToATouchPlayer) {
    for (const bool isTouch : {false, true}) {
        Load(R"({"name": "TouchControls", "template": "templates/touch/touch_controls.json"},
                {"name": "Page", "components": {"Element": {}, "ElementGroup": {}}},
                {"name": "Note", "components": {"Note": {"_noteGroup": "Page"}}})");
        At<Player>("Player").MobileController = isTouch;
        // Starts the controls as each kind of player would have them. For a player without touch
        // they begin hidden, and closing the note must not bring them up.
        At<UIMobileControlls>("TouchControls").SetVisible(isTouch);
        At<Note>("Note").SetVisible(true);
        At<Note>("Note").SetVisible(false);
        // Read straight after the note is hidden, without a frame between: alpha 1 for the touch
        // player, 0 for the other.
        EXPECT_EQ(At<ElementGroup>("TouchControls").Alpha(), isTouch ? 1.0f : 0.0f) << isTouch;
    }
}

}  // namespace
}  // namespace hg

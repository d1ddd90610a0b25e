/*
 * Exercises the container view and the item wheel through real containers and queued input.
 * SlotsTest builds a small view whose widgets are copied from a template slot, while WheelTest
 * uses the HUD's own wheel and records equip requests instead of carrying them out. Both fixtures
 * load their scene in the constructor, so each test starts with a working display. After input is
 * queued, frames have to run before anything is checked.
 */
#include "HudTest.h"

#include "engine/host/Cursor.h"
#include "framework/hud/frame/UIManager.h"
#include "framework/hud/slots/ItemContainerInterface.h"
#include "framework/hud/slots/SlotGroup.h"
#include "framework/hud/wheel/ItemWheel.h"

namespace hg {
namespace {

class SlotsTest : public HudTest {
protected:
    SlotsTest() {
        // The row is 300 wide to fit three slots of 100, one for each slot of the Backpack. The
        // icon does not block input, so a press reaches the slot under it, and the three pure
        // colours tell normal, highlighted and pressed apart.
        Load(R"("components": {"ElementGroup": {"BlocksInput": true}}, "children": [
            {"name": "Pack", "components": {
                "Element": {"Size": [300, 100]}, "RowLayout": {}, "SlotGroup": {},
                "ItemContainerInterface": {"m_ContainerName": "Backpack", "m_SlotTemplate": "./Slot",
                                           "m_SlotsParent": ".", "m_DisableTemplateAfterGen": true}
            }, "children": [
                {"name": "Slot", "components": {
                    "Element": {"Size": [100, 100]}, "Image": {},
                    "ItemSlotInterface": {"m_Icon": "./Icon", "m_Stack": "./Stack", "m_Transition": {
                        "NormalColor": [1, 0, 0], "HighlightedColor": [0, 1, 0], "PressedColor": [0, 0, 1]}}
                }, "children": [{"name": "Icon", "components": {"Image": {"BlocksInput": false}}},
                                {"name": "Stack", "components": {"Label": {}}}]}]}])");
    }

    static ItemContainerInterface& View() { return At<ItemContainerInterface>("Hud/Pack"); }
    // The index is that of the container's slot; the template is not counted.
    static SceneObject& Widget(std::size_t index) { return View().SlotInterfaces().at(index)->Object(); }
};

TEST_F(SlotsTest, WidgetsShowTheirSlotsUntilTheViewIsDetached) {
    View().AttachToContainer(Container("Backpack"));
    // The template and three widgets; attaching must not leave extra widgets behind.
    EXPECT_EQ(At("Hud/Pack").GetTransform().ChildCount(), 4);
    int refreshes = 0;
    View().SlotInterfaceRefresh.AddListener([&](const Ref<ItemSlotInterface>&) { ++refreshes; });

    const Label& stack = *Widget(1).GetInChildren<Label>();
    Container("Backpack")[1].SetItem(MakeItem("Coin"));
    // A single item shows no number. Adding 4 makes it "x5" and brings the label back.
    EXPECT_FALSE(stack.IsEnabled());
    Container("Backpack")[1].AddToStack(4);
    EXPECT_TRUE(stack.IsEnabled());
    EXPECT_EQ(stack.Text(), "x5");
    // One refresh for the item's arrival and one for the change of its stack.
    EXPECT_EQ(refreshes, 2);

    // The dragged copy shows the item it is given, here 7 coins at half alpha, not the 5 in the
    // slot it was asked from.
    const Ref<Element> dragged = Widget(1).Get<ItemSlotInterface>()->GetItemUI(*MakeItem("Coin", 7), 0.5f);
    EXPECT_EQ(dragged->Object().GetInChildren<Label>()->Text(), "x7");
    EXPECT_EQ(dragged->Object().Get<ElementGroup>()->Alpha(), 0.5f);

    View().DetachFromContainer();
    Container("Backpack")[1].AddToStack(1);
    // The container now holds 6, but the detached widget keeps its last text.
    EXPECT_EQ(stack.Text(), "x5");
}

TEST_F(SlotsTest, APressTintsASlotAndItsReleaseMovesTheSelection) {
    const auto tints = [&] {
        // Lets the colour transitions finish and also handles whatever input was queued just
        // before the call.
        RunSeconds(0.2f);
        return std::pair(Widget(0).Get<Image>()->Tint(), Widget(2).Get<Image>()->Tint());
    };
    const Color normal{1.0f, 0.0f, 0.0f};
    const Color highlighted{0.0f, 1.0f, 0.0f};
    const Color pressed{0.0f, 0.0f, 1.0f};
    Ref<ItemSlotInterface> released;
    View().SlotPointerUp.AddListener([&](const Ref<ItemSlotInterface>& slot, const PointerEvent&) { released = slot; });
    EXPECT_EQ(tints(), std::pair(highlighted, normal));

    Input::Queue(FingerEvent{0, FingerPhase::Down, Widget(2).Get<Element>()->ScreenCenter()});
    // Pressing tints the third slot but leaves the first one highlighted; the highlight moves only
    // on release.
    EXPECT_EQ(tints(), std::pair(highlighted, pressed));
    // The release carries a default position, yet it is reported for the third slot, so it belongs
    // to the widget that took the press.
    Input::Queue(FingerEvent{0, FingerPhase::Up, {}});
    EXPECT_EQ(tints(), std::pair(normal, highlighted));
    EXPECT_EQ(released, View().SlotInterfaces().at(2));
}

class WheelTest : public HudTest {
protected:
    WheelTest() {
        Load(R"("overrides": {"Wheel": {"components": {"ItemWheel": {"m_Sensitivity": 60}}}})");
        // Every request is accepted and its item's name noted, with "nothing" for a null item, so
        // an empty request can be told from no request.
        ThePlayer().EquipItem.SetTryer([this](const Item& item, bool) {
            m_requests.push_back(item ? item->Name() : "nothing");
            return true;
        });
    }

    void HoldKey(bool isDown) {
        SetKey(Key::Q, isDown);
        // Long enough for the wheel to get past its cooldown, so that the next change of the key
        // is obeyed at once.
        RunSeconds(0.3f);
    }

    static bool IsOpen() { return At<UIManager>("Hud").ItemWheel.Active(); }

    std::vector<std::string> m_requests;
};

TEST_F(WheelTest, TheMousesDirectionPicksTheSector) {
    // The angles turn left from the positive y axis, and each sector spans 90 degrees around up,
    // left, down and right. At 50 degrees the mouse moves by about (-38, 32), more left than up,
    // which picks slot 1; 310 falls in the right sector and 350 is back in the upper one.
    for (const auto& [degreesLeft, slot] : {std::pair{40.0f, 0}, {50.0f, 1}, {180.0f, 2}, {310.0f, 3}, {350.0f, 0}}) {
        HoldKey(true);
        const float angle = ToRadians(degreesLeft);
        Input::Queue(MouseMoveEvent{.Delta = Vector2(-std::sin(angle), std::cos(angle)) * 50.0f});
        RunFrames();
        HoldKey(false);
        // The selection is checked, not an item: it reaches 2 and 3 although the Holster has two
        // slots.
        EXPECT_EQ(Container("Holster").SelectedSlot(), slot) << degreesLeft;
    }
}

TEST_F(WheelTest, AnArrivalIsEquippedAndNoHighlightEquipsNothing) {
    Container("Holster")[1].SetItem(MakeItem("Pistol"));
    EXPECT_THAT(m_requests, testing::ElementsAre("Pistol"));
    // Slot 1 is the left sector, as for 50 degrees above.
    EXPECT_TRUE(At<Slot>("Hud/Wheel/Body/Left").IsSelected());

    // In this state the key is held and released without any mouse movement. The list stays as it
    // was, so not even an empty request was made.
    At<ItemWheel>("Hud/Wheel").SetItemWheelState(ItemWheel::ItemWheelState::InsertItems);
    HoldKey(true);
    HoldKey(false);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(m_requests, testing::ElementsAre("Pistol"));
}

TEST_F(WheelTest, ItWaitsForItsCooldownForTheHandsAndForAScreen) {
    SetKey(Key::Q, true);
    SetKey(Key::Q, false);
    // The key is already up, but the wheel stays open until its cooldown has passed and then
    // closes without another event.
    EXPECT_TRUE(IsOpen() && ThePlayer().ViewLocked.Get());
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen() || ThePlayer().ViewLocked.Get());

    ThePlayer().Healing.ForceStart();
    HoldKey(true);
    EXPECT_FALSE(IsOpen());

    // The key is still held from above, so the end of healing would free the wheel to open. The
    // pause has to prevent that, and the cursor must stay unlocked for the screen that uses it.
    ThePlayer().Paused.Set(true);
    Cursor::SetLocked(false);
    ThePlayer().Healing.ForceStop();
    RunFrames();
    EXPECT_FALSE(IsOpen() || Cursor::IsLocked());
}

}  // namespace

}  // namespace hg

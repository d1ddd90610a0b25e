/*
 * Feeds mouse and finger input through whole frames and checks what the interface makes of it:
 * which object is hit, which events its hooks get and in what order, and how buttons, sliders and
 * lists respond. LoadHalves gives each half of the screen hooks that write lines into one shared
 * list, which TakeEvents hands over and empties. The tests of controls load a canvas of their own
 * and read the state of its components.
 */
#include "engine/host/Cursor.h"
#include "engine/scene/ComponentType.h"
#include "engine/time/Time.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/PushButton.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/PointerHooks.h"
#include "support/InterfaceTest.h"

namespace hg {

struct StateRecorder final : PushButton {
    void ShowState(ControlState state, Change change) override {
        // The base goes first so that the button still changes its colours while its states are
        // recorded.
        PushButton::ShowState(state, change);
        States.push_back(state);
    }

    std::vector<ControlState> States;
};

namespace {

using enum FingerPhase;
using testing::ElementsAre;
using testing::IsEmpty;

const Vector2 OnLeft{100.0f, 100.0f};
const Vector2 OnRight{1200.0f, 100.0f};

class PointerTest : public InterfaceTest {
protected:
    /// Each half of the screen writes down its events.
    void LoadHalves() {
        // L has no graphic of its own: its Icon is what gets hit, and the event has to climb to
        // the hooks on the parent. R carries both on one object.
        LoadCanvas(R"(
            {"name": "L", "components": {"Element": {"Anchor": [0, 0, 0.5, 1]}, "PointerHooks": {}},
             "children": [{"name": "Icon", "components": {"Image": {}}}]},
            {"name": "R", "components": {"Element": {"Anchor": [0.5, 0, 1, 1]}, "Image": {}, "PointerHooks": {}}})");
        for (const std::string name : {"L", "R"}) {
            PointerHooks& hooks = At<PointerHooks>("C/" + name);
            const std::pair<Hook<PointerEvent>*, std::string> kinds[] = {
                {&hooks.Enter, "enter"}, {&hooks.Exit, "exit"}, {&hooks.Down, "down"},   {&hooks.Up, "up"},
                {&hooks.Click, "click"}, {&hooks.Drag, "drag"}, {&hooks.EndDrag, "drop"}};
            // The line is built and captured by value, since the name and the kind are gone once
            // the loops end.
            for (const auto& [hook, kind] : kinds)
                hook->AddListener([this, line = std::string(name).append(" ").append(kind)](const PointerEvent&) {
                    m_events.push_back(line);
                });
        }
    }

    void Mouse(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            Input::Queue(event);
            // A frame for each event keeps a press and its release from falling into the same one.
            RunFrames();
        }
    }

    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }

private:
    std::vector<std::string> m_events;
};

TEST_F(PointerTest, EachFingerKeepsItsOwnTarget) {
    LoadHalves();
    Touch(0, Down, OnLeft);
    Touch(1, Down, OnRight);
    EXPECT_THAT(TakeEvents(), ElementsAre("L enter", "L down", "R enter", "R down"));

    Touch(1, Up);
    EXPECT_THAT(TakeEvents(), ElementsAre("R up", "R click", "R exit"));

    Touch(0, Held, OnRight);
    Touch(0, Up);
    // The finger that went down on L keeps sending drag, up and drop there, even while it hovers
    // over R. It ends over another object, so there is no click.
    EXPECT_THAT(TakeEvents(), ElementsAre("L exit", "R enter", "L drag", "L up", "L drop", "R exit"));
}

TEST_F(PointerTest, AnInterruptedPressEndsWithoutAClick) {
    const std::function<void()> interruptions[] = {
        [] { At("C/L").SetActive(false); },
        [] { At<PointerHooks>("C/L").SetEnabled(false); },
        [] { Cursor::SetLocked(true); },
        [] { Input::Queue(FocusLostEvent{}); },
    };
    for (const auto& interrupt : interruptions) {
        // A locked cursor or an inactive object must not carry over into the next round.
        Restart();
        LoadHalves();
        Mouse({MouseMoveEvent{OnLeft, {}}, KeyEvent{Key::MouseLeft, true}});
        TakeEvents();

        interrupt();
        RunFrames();
        EXPECT_THAT(TakeEvents(), testing::UnorderedElementsAre("L up", "L exit"));
        Mouse({KeyEvent{Key::MouseLeft, false}});
        // Each also accepts an empty list. The pointer may thus enter L again where L can still be
        // hit, but a late click or a second "up" fails.
        EXPECT_THAT(TakeEvents(), testing::Each("L enter"));
    }
}

TEST_F(PointerTest, ALockedCursorPointsAtNothingButFingersStillWork) {
    LoadHalves();
    Cursor::SetLocked(true);
    Mouse({MouseMoveEvent{OnLeft, {}}, KeyEvent{Key::MouseLeft, true}, KeyEvent{Key::MouseRight, true}});
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Tap(OnLeft);
    EXPECT_THAT(TakeEvents(), testing::Contains("L click"));
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnObject) {
    LoadHalves();
    // The recording listener was added first, so "L down" is written before the object goes. The
    // rest of the tap must then cope with a target that no longer exists.
    At<PointerHooks>("C/L").Down.AddListener([](const PointerEvent&) { At("C/L").DestroyNow(); });
    Tap(OnLeft);
    EXPECT_THAT(TakeEvents(), ElementsAre("L enter", "L down"));
}

TEST_F(PointerTest, TheFrontmostBlockingGraphicIsHit) {
    // If the middle of the screen is (640, 360), the tested point is 100 to its right. A box 10
    // wide and 300 high misses it, but turned by 90 degrees it reaches 150 to each side. A colour
    // without alpha still blocks, whereas a group that is both invisible and not interactable lets
    // the pointer through.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Image": {"Color": "#00000000"}})", "Front"},
        {R"("components": {"Image": {"BlocksInput": false}})", "Back"},
        {R"("components": {"Label": {"Text": "Over it"}})", "Back"},
        {R"("components": {"Image": {}, "ElementGroup": {"BlocksInput": false}})", "Back"},
        {R"("components": {"Image": {}, "ElementGroup": {"Interactable": false}})", "Front"},
        {R"("components": {"Image": {}, "ElementGroup": {"Alpha": 0, "Interactable": false}})", "Back"},
        {R"("components": {"Image": {}}, "scale": 0)", "Back"},
        {R"("components": {"Image": {}, "Element": {"Size": [10, 300]}})", "Back"},
        {R"("components": {"Image": {}, "Element": {"Size": [10, 300]}}, "rotation": [0, 0, 90])", "Front"},
        {R"("components": {"Element": {"Size": [10, 10], "ClipChildren": true}}, "children": [
            {"name": "Cut", "components": {"Image": {}, "Element": {"Size": [900, 900]}}}])",
         "Back"},
    };
    for (const auto& [front, expected] : cases) {
        LoadCanvas(R"({"name": "Back", "components": {"Image": {}}}, {"name": "Front", )" + front + "}");
        // Back fills the canvas in every case, so there is an object to dereference even when
        // Front is missed.
        EXPECT_EQ(Canvases::ObjectAt({740.0f, 360.0f})->Name(), expected) << front;
    }
}

TEST_F(PointerTest, AButtonShowsItsStatesWhilePausedAndObeysItsGroup) {
    using enum ControlState;
    // The type has to be registered before the scene text that names it is loaded.
    ComponentTypes::Register<StateRecorder>();
    LoadCanvas(R"({"name": "G", "components": {"ElementGroup": {}}, "children": [{"name": "B", "components": {
        "Element": {"Anchor": [0, 0, 0.5, 1]}, "Image": {}, "StateRecorder": {"Colors": {"Pressed": "#FF0000"}}}}]})");
    Time::SetScale(0.0f);
    StateRecorder& button = At<StateRecorder>("C/G/B");
    const Image& face = At<Image>("C/G/B");
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });

    Mouse({MouseMoveEvent{OnLeft, {}}, KeyEvent{Key::MouseRight, true}, KeyEvent{Key::MouseRight, false}});
    Mouse({KeyEvent{Key::MouseLeft, true}});
    RunFrames(2);
    // Two frames into the fade the green is part of the way from the normal colour to red. The
    // fade goes on although the time scale is 0.
    EXPECT_THAT(face.Tint().G, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
    RunSeconds(0.1f);
    EXPECT_EQ(face.Tint(), (Color{1.0f, 0.0f, 0.0f}));

    Mouse({KeyEvent{Key::MouseLeft, false}, MouseMoveEvent{OnRight, {}}});
    Tap(OnRight);
    At<ElementGroup>("C/G").SetInteractable(false);
    Tap(OnLeft);
    EXPECT_EQ(clicks, 1);
    // The right button adds no state. Letting go of the left one clicks and returns to
    // Highlighted, moving away leaves Selected, the tap elsewhere gives Normal and the group's
    // change gives Disabled. The last tap therefore adds no click.
    EXPECT_THAT(button.States, ElementsAre(Normal, Highlighted, Pressed, Highlighted, Selected, Normal, Disabled));
}

TEST_F(PointerTest, ASliderKeepsToItsRangeAndReportsOnlyChanges) {
    LoadCanvas(R"({"name": "S", "template": "templates/ui/slider.json",
                   "components": {"Slider": {"Value": 8, "Max": 10, "WholeNumbers": true}}})");
    Slider& slider = At<Slider>("C/S");
    EXPECT_EQ(slider.Value(), 8.0f);
    std::vector<float> values;
    slider.OnChanged.AddListener([&](float value) { values.push_back(value); });

    Tap(CenterOf("C/S/Caption"));
    const Vector2 middle = CenterOf("C/S/Track");
    Touch(0, Down, middle);
    EXPECT_NEAR(CenterOf("C/S/Track/Knob").x, middle.x, 0.01f);
    Touch(0, Held, middle + 2.0f);
    Touch(0, Held, OnRight);
    slider.SetValue(std::nanf(""));
    slider.SetValue(-3.0f);
    // The caption does nothing. The middle of the track gives 5, and two pixels further still
    // rounds to 5, so nothing is reported. Dragging past the end gives 10, NaN is ignored and -3
    // is clamped to 0.
    EXPECT_THAT(values, ElementsAre(5.0f, 10.0f, 0.0f));
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClickingItsButton) {
    LoadCanvas(
        R"({"name": "L", "template": "templates/ui/scroll_list.json", "overrides": {"View/Content": {"children": [
        {"name": "A", "template": "templates/ui/toggle.json", "components": {"Element": {"Size": [0, 500]}}}]}}})");
    const Toggle& toggle = At<Toggle>("C/L/View/Content/A");
    const Element& content = At<Element>("C/L/View/Content");
    const Vector2 start = Screen::Size() * 0.5f;

    Touch(0, Down, start);
    // So small a move still counts as a tap and switches the toggle on. The move of 100 below
    // becomes a scroll, which must leave the toggle as it is.
    Touch(0, Held, start + 3.0f);
    Touch(0, Up);
    EXPECT_TRUE(toggle.IsOn());

    Touch(0, Down, start);
    Touch(0, Held, start + 100.0f);
    EXPECT_EQ(content.Position(), Vector2(0.0f, 100.0f));
    Touch(0, Up);
    RunSeconds(2.0f);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_NEAR(content.Position().y, 200.0f, 0.01f) << "the fling ends where the content does";

    Mouse({MouseMoveEvent{start, {}}, ScrollEvent{10.0f}});
    EXPECT_NEAR(content.Position().y, 0.0f, 0.01f);
}

TEST_F(PointerTest, TheSamplersWidgetsWork) {
    LoadScene(R"({"name": "C", "template": "templates/ui/sampler.json"})");
    Tap(CenterOf("C/Panel/Languages/Russian"));
    EXPECT_EQ(At<Label>("C/Panel/Slider/Caption").Text(), "Радиация");

    Tap(CenterOf("C/Panel/Slider/Track"));
    EXPECT_NEAR(At<Image>("C/Panel/Gauge/Dial/Dose").FillAmount(), 0.5f, 0.001f);

    Tap(CenterOf("C/Panel/Toggle"));
    EXPECT_EQ(At<ElementGroup>("C/Panel/Notes").Alpha(), 0.0f);

    // This has to come after the other widgets, since they lie inside the panel that it hides.
    // Open lies outside and can bring the panel back.
    Tap(CenterOf("C/Panel/Close"));
    EXPECT_FALSE(At("C/Panel").IsActive());
    Tap(CenterOf("C/Open"));
    EXPECT_TRUE(At("C/Panel").IsActive());
}

}  // namespace

}  // namespace hg

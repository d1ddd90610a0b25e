/*
 * Sends finger events to the real touch controls and checks buttons, pads, the stick and the
 * editor for their layout. Touch queues one event and runs a frame, and positions are taken from
 * the elements themselves, so moving a control in the template does not break the tests. The
 * layout tests drag a proxy, save it and compare the real control with the result. Saved layouts
 * go through Preferences, which is how they outlast a restart.
 */
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "framework/core/touch/ControllerButton.h"
#include "framework/core/touch/UIMobileControlls.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace hg {
namespace {

using testing::ElementsAre;
using Vexmark::UI::Button;

testing::AssertionResult IsAt(Vector2 actual, Vector2 expected) {
    return Near(Vector3(actual, 0.0f), Vector3(expected, 0.0f), 0.001f);
}

/// The real controls, on a screen where a canvas unit is a pixel.
class TouchTest : public GameTest {
protected:
    TouchTest() { LoadControls(); }

    // Also used after a restart. The frame is run so that the controls have been updated before a
    // test asks for their positions.
    void LoadControls() {
        LoadScene(R"({"name": "T", "template": "templates/touch/touch_controls.json"})");
        At<UIMobileControlls>("T").SetVisible(true);
        RunFrames();
    }

    // Up and Cancelled are sent without a position, since these tests need none to end a touch.
    void Touch(int finger, FingerPhase phase, Vector2 position = {}) {
        Input::Queue(FingerEvent{finger, phase, position});
        RunFrames();
    }

    static Vector2 CenterOf(std::string_view path) { return At<Element>(path).ScreenCenter(); }
};

TEST_F(TouchTest, HiddenControlsTakeNoFinger) {
    At<UIMobileControlls>("T").SetVisible(false);
    Touch(0, FingerPhase::Down, CenterOf("T/Controls/Stick"));
    Touch(1, FingerPhase::Down, CenterOf("T/Controls/Aim"));
    EXPECT_FALSE(At<FP_Joystick>("T/Controls/Stick").IsPressed());
    EXPECT_FALSE(At<Button>("T/Controls/Aim").Toggle());
}

TEST_F(TouchTest, AHoldableButtonStaysLitUntilItsNextPress) {
    const Button& aim = At<Button>("T/Controls/Aim");
    // The first press leaves the button at its active alpha, the second puts the default back,
    // although the finger is lifted both times.
    for (const float alpha : {aim.activeAlpha, aim.defaultAlpha}) {
        Touch(0, FingerPhase::Down, CenterOf("T/Controls/Aim"));
        EXPECT_TRUE(aim.IsPressed());
        EXPECT_FALSE(aim.OnPress()) << "the pulse ends with its frame";
        Touch(0, FingerPhase::Up);
        EXPECT_EQ(At<ElementGroup>("T/Controls/Aim").Alpha(), alpha);
    }
}

TEST_F(TouchTest, AButtonHiddenByItsOwnPressDoesNotStick) {
    Button& map = At<Button>("T/Controls/Map");
    // The whole group goes inactive during the press, so the release reaches a button that is no
    // longer active. It still must not stay pressed.
    map.onClick.AddListener([] { At("T/Controls").SetActive(false); });
    Touch(0, FingerPhase::Down, CenterOf("T/Controls/Map"));
    Touch(0, FingerPhase::Up);
    EXPECT_FALSE(map.OnPress() || map.IsPressed() || map.OnRelease());
}

TEST_F(TouchTest, ADynamicButtonFollowsTheFingerAndReportsItsDrag) {
    Button& shot = At<Button>("T/Controls/Shot");
    shot.Dynamic = true;
    const Vector2 home = CenterOf("T/Controls/Shot");
    const Vector2 drag(-200, 100);
    Touch(0, FingerPhase::Down, home);
    Touch(0, FingerPhase::Held, home + drag);
    EXPECT_TRUE(IsAt(shot.MoveInput(), drag * shot.Sensetive));
    EXPECT_TRUE(IsAt(CenterOf("T/Controls/Shot"), home + drag));

    Time::SetScale(0.0f);
    Touch(0, FingerPhase::Held, home - drag);
    // The finger did move, but while time stands still the drag is not reported. The button still
    // goes home on release.
    EXPECT_EQ(shot.MoveInput(), Vector2());
    Touch(0, FingerPhase::Up);
    EXPECT_TRUE(IsAt(CenterOf("T/Controls/Shot"), home));
}

TEST_F(TouchTest, APadClaimsOnlyTheFirstFingerThatLandsInIt) {
    // Shrinks the pad to the right half and the top 40 percent of its parent, so that a finger can
    // land outside it.
    At<Element>("T/Controls/Look").SetAnchors({{0.5f, 0.6f}, {1.0f, 1.0f}});
    const Lookpad& pad = At<Lookpad>("T/Controls/Look");
    Touch(0, FingerPhase::Down, {700, 100});
    // The finger slides into the pad, but it came down below it, and only the landing counts.
    Touch(0, FingerPhase::Held, {700, 600});
    EXPECT_FALSE(pad.IsPressed());

    Touch(1, FingerPhase::Down, {700, 500});
    Touch(2, FingerPhase::Down, {800, 500});
    Touch(1, FingerPhase::Held, {100, 400});
    // Finger 1 keeps the pad after leaving its area: 100 - 700 = -600 and 400 - 500 = -100. Finger
    // 2 adds nothing.
    EXPECT_TRUE(IsAt(pad.LookInput(), Vector2(-600, -100) * pad.Sensetive));

    Touch(1, FingerPhase::Cancelled);
    // Finger 2 was already down when the pad became free, and it may not take over.
    Touch(2, FingerPhase::Held, {900, 500});
    EXPECT_EQ(pad.LookInput(), Vector2());
}

TEST_F(TouchTest, APadReportsAVanishedFingerOnceAndLetsItGo) {
    // No finger 7 exists. Three frames give one error only, because the pad lets go of it the
    // first time, and then a new finger can claim it.
    At<Lookpad>("T/Controls/Look").FingerID = 7;
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Dont have touch with id: 7"));
    Touch(0, FingerPhase::Down, {700, 500});
    EXPECT_EQ(At<Lookpad>("T/Controls/Look").FingerID, 0);
}

TEST_F(TouchTest, TheStickStopsAtItsRimAndSpringsBack) {
    const FP_Joystick& stick = At<FP_Joystick>("T/Controls/Stick");
    const Vector2 center = CenterOf("T/Controls/Stick");
    Touch(0, FingerPhase::Down, center + Vector2(-0.3f, -0.6f) * stick.dragRadius);
    // The input comes in steps: 0.3 of the radius counts as a half and 0.6 as full. The screen's
    // vertical becomes z.
    EXPECT_TRUE(Near(stick.MoveInput(), Vector3(-0.5f, 0, -1)));

    // The finger is 500 away, beyond the rim, so only its direction is kept: 300 / 500 = 0.6 and
    // 400 / 500 = 0.8.
    Touch(0, FingerPhase::Held, center + Vector2(300, 400));
    EXPECT_TRUE(IsAt(stick.Coordinates(), Vector2(0.6f, 0.8f)));
    EXPECT_TRUE(IsAt(CenterOf("T/Controls/Stick/Knob"), center + Vector2(0.6f, 0.8f) * stick.dragRadius));

    Touch(0, FingerPhase::Up);
    RunSeconds(0.15f);
    EXPECT_EQ(stick.MoveInput(), Vector3());
}

// Each proxy is a movable double of a real control. Changes are made to the proxy, and the checks
// look at what reached the control of the same name.
class TouchLayoutTest : public TouchTest {
protected:
    static constexpr Vector2 NewPlace{600, 400};

    static ControllerButton& Proxy() { return At<ControllerButton>("T/Proxies/Shot"); }

    void DragProxy() {
        At<ElementGroup>("T/Proxies").SetShown(true);
        Touch(0, FingerPhase::Down, CenterOf("T/Proxies/Shot"));
        Touch(0, FingerPhase::Held, NewPlace);
        Touch(0, FingerPhase::Up);
    }

    void MoveEnlargeAndFade() {
        // Edit mode has to come first, as a proxy ignores drags without it. A Size of 1 ends up as
        // a scale of 1.5, and Transparent becomes the icon's alpha directly.
        Proxy().SwitchEditMode(true);
        Proxy().Size = 1.0f;
        Proxy().Transparent = 0.2f;
        RunFrames();
        DragProxy();
    }

    void ExpectControl(Vector2 center, float scale, float alpha) const {
        EXPECT_TRUE(IsAt(CenterOf("T/Controls/Shot"), center));
        EXPECT_FLOAT_EQ(At<Transform>("T/Controls/Shot").LocalScale().x, scale);
        EXPECT_FLOAT_EQ(At<Image>("T/Controls/Shot/Icon").Alpha(), alpha);
    }

    // Set after the base constructor has loaded the controls, so it holds the scene's own place
    // before any test moves it.
    const Vector2 m_home = CenterOf("T/Controls/Shot");
};

TEST_F(TouchLayoutTest, AProxyMovesOnlyInTheEditor) {
    DragProxy();
    EXPECT_TRUE(IsAt(CenterOf("T/Proxies/Shot"), m_home));
}

TEST_F(TouchLayoutTest, ASavedLayoutOutlastsARestartUntilItIsReset) {
    MoveEnlargeAndFade();
    Proxy().Save();
    ExpectControl(NewPlace, 1.5f, 0.2f);
    // The stored value is the Size setting, not the scale of 1.5 that results from it.
    EXPECT_EQ(Preferences::GetFloat("Controlls/Shot/Size"), 1.0f);

    // Everything in the scene is built anew here, so a layout that is found again must have come
    // from Preferences.
    Restart();
    RegisterGameComponents();
    LoadControls();
    Proxy().Load();
    ExpectControl(NewPlace, 1.5f, 0.2f);
    // A touch 110 to the side must still hit, so the area that takes fingers has to move and grow
    // with the picture.
    Touch(0, FingerPhase::Down, NewPlace + Vector2(110, 0));
    EXPECT_TRUE(At<Button>("T/Controls/Shot").IsPressed());

    Proxy().ResetData();
    ExpectControl(m_home, 1.0f, 0.5f);
}

TEST_F(TouchLayoutTest, LeavingBeforeAnythingWasSavedKeepsTheScenesLayout) {
    MoveEnlargeAndFade();
    // Leaving the editor without Save drops the changes on both the proxy and the control.
    Proxy().SwitchEditMode(false);
    ExpectControl(m_home, 1.0f, 0.5f);
    EXPECT_TRUE(IsAt(CenterOf("T/Proxies/Shot"), m_home));
}

TEST_F(TouchLayoutTest, AControlOfFixedSizeTakesOnlyTheColours) {
    Proxy().CanChangeSize = false;
    MoveEnlargeAndFade();
    Proxy().Save();
    // Place and scale stay as they were, although the proxy was dragged and resized. Only the
    // alpha goes through.
    ExpectControl(m_home, 1.0f, 0.2f);
}

TEST_F(TouchLayoutTest, AGraphicWithoutAMatchingPartIsReportedAndTheRestStillApplies) {
    // The stick's knob has no counterpart in the shot button. It is put first so that an early
    // exit on the error would leave the valid items behind it undone.
    Proxy().transparentItems.insert(Proxy().transparentItems.begin(), {.image = &At<Image>("T/Proxies/Stick/Knob")});
    MoveEnlargeAndFade();
    Proxy().Save();
    ExpectControl(NewPlace, 1.5f, 0.2f);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace hg

/*
 * Drives input by queueing raw events and running frames, then looks at the state that the game
 * would see in each frame. Events do not simply all land in the next frame: a change that would
 * hide an earlier one of the same key or finger waits for a later frame, which is why many tests
 * run a second one. Finger events are checked through the lines that the fixture's listeners
 * collect.
 */
#include "engine/input/Input.h"
#include "engine/host/Cursor.h"
#include "engine/host/Screen.h"
#include "engine/input/Gestures.h"
#include "support/EngineTest.h"

namespace hg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Records finger landings and departures as text in the order they were announced, so one
// comparison checks index, kind, place and sequence.
class InputTest : public EngineTest {
protected:
    InputTest() {
        Gestures::FingerDown().AddListener([this](const Finger& finger) { Note("down", finger); });
        // The same event announces a lifted finger and a cancelled one; only the phase tells them
        // apart.
        Gestures::FingerUp().AddListener(
            [this](const Finger& finger) { Note(finger.Phase == FingerPhase::Up ? "up" : "cancelled", finger); });
    }

    // Queues the whole batch before running, so its events compete for the same frame.
    void FrameWith(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events)
            Input::Queue(event);
        RunFrames();
    }

    void Note(std::string_view what, const Finger& finger) {
        Announced.push_back(fmt::format("{} {} at {},{}", finger.Index, what, finger.Position.x, finger.Position.y));
    }

    std::vector<std::string> Announced;
};

TEST_F(InputTest, EveryTapWithinOneFrameGetsAFrameOfItsOwn) {
    for (const bool isDown : {true, false, true, false})
        Input::Queue(KeyEvent{Key::Space, isDown});

    // Taken together the four changes would cancel out and the game would miss both taps. They are
    // spread out, one change to a frame.
    for (const bool isDown : {true, false, true, false}) {
        RunFrames();
        EXPECT_EQ(Input::IsHeld("Jump"), isDown);
        EXPECT_EQ(Input::WasPressed("Jump"), isDown);
        EXPECT_EQ(Input::WasAnyKeyPressed(), isDown);
        EXPECT_EQ(Input::WasReleased(Key::Space), !isDown);
    }
}

TEST_F(InputTest, KeysLastWhileMotionAndTextCountForOneFrame) {
    // A and the right arrow pull Horizontal both ways and give 0. Mouse moves add up before
    // scaling: 10 + 20 = 30 gives 3.0, at a tenth per unit.
    FrameWith({KeyEvent{Key::W, true}, KeyEvent{Key::A, true}, KeyEvent{Key::RightArrow, true}, TextEvent{U'ц'},
               MouseMoveEvent{{}, {10, -5}}, MouseMoveEvent{{}, {20, 0}}, ScrollEvent{-2}});
    EXPECT_EQ(Input::Axis("Vertical"), 1.0f);
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), -0.5f);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse ScrollWheel"), -0.2f);
    EXPECT_EQ(Input::TypedText(), "ц");

    // The right arrow goes up while A is still held from the batch before, so Horizontal swings to
    // -1.
    FrameWith({KeyEvent{Key::W, true}, KeyEvent{Key::RightArrow, false}});
    EXPECT_FALSE(Input::WasPressed(Key::W)) << "a repeat is no new press";
    EXPECT_EQ(Input::Axis("Vertical"), 1.0f);
    EXPECT_EQ(Input::Axis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::Axis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::Axis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputTest, AFingerLandsWhereItTouchedAndMovesByPhysicalDistance) {
    Screen::SetDensity(2.0f * Screen::ReferenceDensity);
    // Both fingers land and then change within one batch. The first frame shows only the landings,
    // at the points first touched; the move and the lift follow in the next. The lift carries no
    // position, so finger 1 leaves from 90,90.
    FrameWith({FingerEvent{0, FingerPhase::Down, {10, 10}}, FingerEvent{1, FingerPhase::Down, {90, 90}},
               FingerEvent{0, FingerPhase::Held, {50, 30}}, FingerEvent{1, FingerPhase::Up, {}}});
    EXPECT_THAT(Announced, ElementsAre("0 down at 10,10", "1 down at 90,90"));

    RunFrames();
    EXPECT_EQ(Announced.back(), "1 up at 90,90");
    // The finger moved by (40, 20) pixels. At twice the reference density that is half the
    // physical distance, (20, 10).
    EXPECT_EQ(Gestures::ScaledDelta(*Input::FindFinger(0)), Vector2(20, 10));

    RunFrames();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::FindFinger(0)->Delta, Vector2());
}

TEST_F(InputTest, TheMouseIsAFingerOnlyWhileTheCursorIsFree) {
    // The press comes between two moves, so the finger lands at 5,6 and reaches 7,8 a frame later.
    // The mouse has the index -1.
    FrameWith({MouseMoveEvent{{5, 6}, {}}, KeyEvent{Key::MouseLeft, true}, MouseMoveEvent{{7, 8}, {}}});
    RunFrames();
    EXPECT_TRUE(Input::IsMousePointing());

    Cursor::SetLocked(true);
    // The release and the new press fall in separate frames. Locking has already cancelled the
    // finger, and the new press works the button without landing another.
    FrameWith({KeyEvent{Key::MouseLeft, false}, KeyEvent{Key::MouseLeft, true}});
    RunFrames();
    EXPECT_THAT(Announced, ElementsAre("-1 down at 5,6", "-1 cancelled at 7,8"));
    EXPECT_TRUE(Input::WasPressed("UseEquipment"));
    EXPECT_FALSE(Input::IsMousePointing());
    EXPECT_EQ(Input::MousePosition(), Screen::Centre());
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    FrameWith({KeyEvent{Key::W, true}, FingerEvent{3, FingerPhase::Down, {1, 2}}, FocusLostEvent{}});
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::W));
    EXPECT_THAT(Announced, ElementsAre("3 down at 1,2", "3 cancelled at 1,2"));

    // Only a landing starts a finger. A move for one that was cancelled must not bring it back.
    FrameWith({FingerEvent{3, FingerPhase::Held, {4, 4}}});
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, UnknownNamesAreReported) {
    EXPECT_THAT([] { Input::Axis("Sideways"); }, ThrowsMessage<std::exception>(HasSubstr("no axis 'Sideways'")));

    // "Spacebar" is not a known key. The error has to lead to the exact entry in the settings
    // file, not just say that loading failed.
    WriteData("settings/input.json", R"({"Buttons": {"Jump": ["Spacebar"]}})");
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("settings/input.json"),
                                                                                 HasSubstr("Buttons.Jump[0]"))));
}

}  // namespace
}  // namespace hg

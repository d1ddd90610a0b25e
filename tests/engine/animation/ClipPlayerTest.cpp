/*
 * Plays single clips with a `ClipPlayer` and checks tracks, events, direction, looping and how
 * faults in a clip are reported. Each test writes its clip as `open.json`, loads the doll with a
 * player for it and reads the dial and the hand after some ticks.
 */
#include "engine/animation/ClipPlayer.h"

#include "AnimationTest.h"
#include "support/Near.h"

namespace hg {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ClipPlayerTest : public AnimationTest {
protected:
    ClipPlayer& LoadPlayer(std::string_view clipFields, std::string_view playerFields = R"("PlayAtOnce": true)") {
        WriteClip("open.json", clipFields);
        LoadDoll(fmt::format(R"("ClipPlayer": {{"Clip": "open.json", {}}})", playerFields));
        return At<ClipPlayer>("Doll");
    }

    // Rises by 10 a second for 2 s, with a note at the start, the middle and the end.
    static constexpr std::string_view Ramp = R"("Tracks": {"Dial.Level": [[0, 0], [2, 20]]}, "Events": [
        [0, {"call": "Dial.Note", "with": "a"}], [1, {"call": "Dial.Note", "with": "b"}],
        [2, {"call": "Dial.Note", "with": "c"}]])";
};

TEST_F(ClipPlayerTest, TracksSetTransformsAndFieldsByTheirEasing) {
    LoadPlayer(R"("Tracks": {
        "Hand:Transform.LocalEulerAngles": [[0, [0, 0, 0]], [1, [0, 360, 0]]],
        "Arm/Hand:Transform.LocalScale": {"Keys": [[0, [1, 1, 1]], [0.5, [2, 2, 2]]], "Ease": "Step"},
        "Arm:SceneObject.ActiveSelf": [[0, true], [0.3, false]],
        "Dial.Level": {"Keys": [[0, 0], [0.01, 7], [0.02, 7], [0.125, 0], [0.625, 64]], "Ease": "Smooth"},
        "Dial.Tint": [[0, "#000000"], [1, [1, 0, 0, 0]]]})");
    // A quarter of the full turn is 90 degrees, although 0 and 360 are the same rotation, so the
    // angles themselves must be eased. The level is a quarter into its last pair of keys, where
    // the smooth curve gives 3 x 0.25² - 2 x 0.25³ = 0.15625, and 64 times that is 10.
    Pass(0.25f);
    EXPECT_TRUE(Near(Hand().Forward(), Axis::Right));
    EXPECT_TRUE(Near(Hand().LocalScale(), Vector3(1.0f)));
    EXPECT_TRUE(Near(Hand().LocalPosition(), {0.0f, 5.0f, 0.0f}));
    EXPECT_TRUE(Hand().Object().IsActive());
    EXPECT_FLOAT_EQ(Level(), 10.0f);
    EXPECT_EQ(At<Dial>("Doll").Tint, (Color{0.25f, 0.0f, 0.0f, 0.75f}));

    Pass(0.25f);
    EXPECT_TRUE(Near(Hand().LocalScale(), Vector3(2.0f)));
    EXPECT_FALSE(Hand().Object().IsActive());
}

TEST_F(ClipPlayerTest, ItPlaysForwardAndBackwardAndHoldsItsEnd) {
    ClipPlayer& player = LoadPlayer(Ramp, R"("Speed": 1)");
    Pass(1.0f);
    EXPECT_EQ(Level(), -1.0f);

    player.Play();
    Pass(3.0f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.PlayTime(), 2.0f);
    EXPECT_EQ(Level(), 20.0f);
    EXPECT_EQ(TakeNotes(), "abc");

    player.SetSpeed(-1.0f);
    // Playing backward from the end fires the event there first, hence "cba". Once the start is
    // reached, the next `Play` begins at the end again.
    player.Play();
    Pass(0.5f);
    EXPECT_EQ(Level(), 15.0f);
    Pass(2.0f);
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_EQ(TakeNotes(), "cba");

    player.Play();
    EXPECT_EQ(player.PlayTime(), 2.0f);
}

TEST_F(ClipPlayerTest, ASavedClipAndTimeCanBeRestoredEvenWhileInactive) {
    WriteClip("shake.json", R"("Tracks": {"Dial.Level": [[0, 100], [1, 200]]})");
    ClipPlayer& player = LoadPlayer(Ramp, R"("OtherClips": ["shake.json"])");
    EXPECT_FALSE(player.FindClip("slam"));

    At("Doll").SetActive(false);
    player.SetClip(player.FindClip("shake"));
    // The player is not playing, so the restored time is shown and held: halfway from 100 to 200,
    // even a second later.
    player.SetPlayTime(0.5f);
    Pass(1.0f);
    At("Doll").SetActive(true);
    Pass(1.0f);
    EXPECT_EQ(Level(), 150.0f);
}

TEST_F(ClipPlayerTest, ALoopFiresEachEventOnceARound) {
    LoadPlayer(Ramp, R"("PlayAtOnce": true, "Loop": true)");
    // Two rounds and a quarter: "a" falls due at 0, 2 and 4 s, "b" at 1 and 3 s.
    Pass(4.5f);
    EXPECT_EQ(Level(), 5.0f);
    const std::string notes = TakeNotes();
    EXPECT_EQ(std::ranges::count(notes, 'a'), 3);
    EXPECT_EQ(std::ranges::count(notes, 'b'), 2);
}

TEST_F(ClipPlayerTest, WhatCannotBeBoundIsLoggedOnceAndTheRestPlays) {
    // The faults in turn: an unknown operation, text given a number, an operation used as a field,
    // a missing child and a track that names no component.
    LoadPlayer(R"("Events": [[0, "Dial.Spin"]], "Tracks": {"Dial.Level": [[0, 3]], "Dial.Label": [[0, 1]],
        "Dial.Note": [[0, 1]], "Leg:Transform.LocalScale": [[0, [1, 1, 1]]], "Level": [[1, 1]]})");
    Pass(0.5f);
    EXPECT_EQ(Level(), 3.0f);
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(HasSubstr("Dial.Spin"), HasSubstr("Dial.Label"), HasSubstr("Dial.Note"),
                                              AllOf(HasSubstr("Leg"), HasSubstr("open.json")), HasSubstr("'Level'")));
}

TEST_F(ClipPlayerTest, BadKeysRefuseTheClip) {
    // No keys, a key without a value, times out of order, a list for a number and an unknown
    // easing.
    for (const char* keys : {"[]", "[[0]]", "[[1, 0], [0, 1]]", "[[0, [1]]]", R"({"Keys": [[0, 0]], "Ease": "Odd"})"}) {
        WriteClip("bad.json", fmt::format(R"("Tracks": {{"Dial.Level": {}}})", keys));
        EXPECT_THAT([] { Resources::Load<AnimationClip>("bad.json"); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("bad.json"), HasSubstr("Dial.Level"))));
    }
}

}  // namespace
}  // namespace hg

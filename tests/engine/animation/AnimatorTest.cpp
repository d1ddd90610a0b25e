/*
 * Drives an `Animator` through small graphs and reads the outcome from the doll's dial and hand.
 * The clips have values that tell them apart, so one number shows which clip plays, how far it has
 * got and how heavily it is blended. A test writes its states into `graph.json`, loads the doll
 * with it, then changes parameters and lets time pass in ticks of 1/16 s, whose sums are exact.
 */
#include "AnimationTest.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "support/Near.h"

namespace hg {
namespace {

using testing::HasSubstr;

class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        // `zero` and `ten` hold one value for a second. `ramp` rises by 16 a second, so its level
        // is 16 times its time, and `slow` covers the same rise from 100 in 3 s. `reach` moves the
        // hand and leaves the dial alone.
        WriteClip("zero.json", R"("Length": 1, "Tracks": {"Dial.Level": [[0, 0]]})");
        WriteClip("ten.json", R"("Length": 1, "Tracks": {"Dial.Level": [[0, 10]]})");
        WriteClip("ramp.json", R"("Tracks": {"Dial.Level": [[0, 0], [1, 16]]})");
        WriteClip("slow.json", R"("Tracks": {"Dial.Level": [[0, 100], [3, 116]]})");
        WriteClip("reach.json", R"("Tracks": {"Hand:Transform.LocalPosition": [[0, [1, 0, 0]]]})");
    }

    void WriteGraph(std::string_view fields) const {
        // With a `Fade` of 0 a change of state is a cut, unless a transition brings its own fade.
        WriteData("graph.json", fmt::format(R"({{"type": "AnimatorGraph", "Fade": 0,
            "Parameters": {{"x": 0, "on": false, "go": "trigger", "Fire Speed": 1}}, {}}})",
                                            fields));
    }

    Animator& LoadAnimator(std::string_view graphFields) const {
        WriteGraph(graphFields);
        LoadDoll(R"("Animator": {"Graph": "graph.json"})");
        return At<Animator>("Doll");
    }
};

// With x at 2 and `on` set, the animator leaves its first state, B, for A just when the condition
// holds. `x>-1` has no spaces and `Fire Speed` has one within its name, so neither may confuse the
// parser.
TEST_F(AnimatorTest, ConditionsCompareParameters) {
    const std::pair<const char*, bool> cases[] = {
        {"x == 2", true},  {"x != 2", false}, {"x < 2", false},          {"x <= 2", true},
        {"x > 1.5", true}, {"x >= 3", false}, {"on & x>-1", true},       {"on & go", false},
        {"!on", false},    {"!go", true},     {"Fire Speed == 1", true},
    };
    for (const auto& [condition, holds] : cases) {
        Restart();
        Animator& animator = LoadAnimator(fmt::format(
            R"("States": {{"B": {{"Transitions": [{{"To": "A", "When": "{}"}}]}}, "A": {{}}}})", condition));
        animator.SetInteger("x", 2);
        animator.SetBool("on", true);
        Pass(Tick);
        EXPECT_EQ(animator.StateName(), holds ? "A" : "B") << condition;
    }
}

// The trigger is set at 0.75 s, when this round's exit time has passed, so it waits for the next
// at 1.5 s. The last check falls after the exit time of a new round of `Loop`: a trigger that was
// not used up would have led to `Once` again.
TEST_F(AnimatorTest, ATriggerWaitsForTheExitTimeAndIsUsedUp) {
    Animator& animator = LoadAnimator(R"("States": {
        "Loop": {"Clip": "zero.json", "Loop": true, "Transitions": [{"To": "Once", "When": "go", "ExitTime": 0.5}]},
        "Once": {"Clip": "ramp.json", "Then": "Loop"}})");
    Pass(0.75f);
    animator.SetTrigger("go");
    Pass(0.75f);
    EXPECT_EQ(animator.StateName(), "Loop");
    Pass(0.125f);
    EXPECT_EQ(animator.StateName(), "Once");
    Pass(0.875f);
    EXPECT_EQ(animator.StateName(), "Once");
    Pass(1.0f);
    EXPECT_EQ(animator.StateName(), "Loop");
}

TEST_F(AnimatorTest, AnyStateRestartsThePresentStateOnlyByATrigger) {
    Animator& animator = LoadAnimator(R"("States": {"Idle": {}, "Hit": {"Clip": "ramp.json"}},
        "AnyState": [{"To": "Hit", "When": "on"}, {"To": "Hit", "When": "go"}])");
    animator.SetBool("on", true);
    Pass(0.5f);
    // `on` stays true, yet the clip has run for 0.5 s to 16 x 0.5 = 8; restarted each frame, it
    // would have stayed near 0. The trigger does restart it, so 0.25 s later the level is 4 and
    // not 12.
    EXPECT_EQ(Level(), 8.0f);
    animator.SetTrigger("go");
    Pass(0.25f);
    EXPECT_EQ(Level(), 4.0f);
}

TEST_F(AnimatorTest, ACrossFadeCanBeInterruptedWithoutAJump) {
    Animator& animator = LoadAnimator(R"("States": {
        "Low": {"Clip": "zero.json", "Transitions": [{"To": "High", "When": "on", "Fade": 1}]},
        "High": {"Clip": "ten.json", "Transitions": [{"To": "Low", "When": "!on", "Fade": 1}]}})");
    animator.SetBool("on", true);
    Pass(0.5f);
    EXPECT_FLOAT_EQ(Level(), 5.0f);

    animator.SetBool("on", false);
    Pass(Tick);
    // The way back starts from the blend of 5 that was showing. A fade from the full pose of
    // `High` would jump to nearly 10.
    EXPECT_NEAR(Level(), 5.0f, 0.5f);
    Pass(1.0f);
    EXPECT_EQ(Level(), 0.0f);
}

TEST_F(AnimatorTest, RotationsBlendTheShortWayRound) {
    WriteClip("left.json", R"("Tracks": {"Hand:Transform.LocalEulerAngles": [[0, [0, 340, 0]]]})");
    WriteClip("right.json", R"("Tracks": {"Hand:Transform.LocalRotation": [[0, [0, 40, 0]]]})");
    LoadAnimator(R"("States": {"A": {"Clips": ["left.json", "right.json"], "BlendBy": "x"}})").SetFloat("x", 0.5f);
    Pass(Tick);
    // 340 degrees is -20, and halfway from there to 40 is 10; the plain mean of the numbers would
    // be 190. One clip sets Euler angles and the other a rotation, and both must blend as the same
    // property.
    EXPECT_NEAR(Hand().LocalEulerAngles().y, 10.0f, 0.01f);
}

TEST_F(AnimatorTest, BlendedClipsKeepInStepAndOnlyTheHeavierFires) {
    Animator& animator = LoadAnimator(R"(
        "States": {"Move": {"Clips": ["zero.json", "ramp.json", "slow.json"], "Thresholds": [0, 2, 4],
                            "BlendBy": "x", "Loop": true}},
        "Events": {"ramp.json": [[0.75, {"call": "Dial.Note", "with": "r"}]],
                   "slow.json": [[2.25, {"call": "Dial.Note", "with": "s"}]]})");
    // At 3, `ramp` and `slow` weigh half each, and a round lasts the mean of their lengths, (1 +
    // 3) / 2 = 2 s. After 1 s both are halfway, at 8 and 108, which blend to 58.
    animator.SetFloat("x", 3.0f);
    Pass(1.0f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(Level(), 58.0f);

    // At 2.5 `ramp` weighs 0.75 and a round takes 0.75 x 1 + 0.25 x 3 = 1.5 s, so 3 s are two
    // rounds and two "r". At 9, beyond the last threshold, `slow` plays alone for one round of 3 s
    // and gives the "s".
    animator.SetFloat("x", 2.5f);
    Pass(3.0f);
    animator.SetFloat("x", 9.0f);
    Pass(3.0f);
    EXPECT_EQ(TakeNotes(), "rrs");
    EXPECT_NEAR(Level(), 108.0f, 0.01f);
}

TEST_F(AnimatorTest, AChosenClipIsHeldAndPlaysAtTheSpeedOfItsParameter) {
    Animator& animator = LoadAnimator(R"("States": {"Idle": {},
        "Fire": {"Clips": ["ten.json", "ramp.json"], "ChooseBy": "x", "Speed": 0.5, "SpeedBy": "Fire Speed"}})");
    animator.Play("Fire");
    animator.SetFloat("x", 0.8f);
    animator.SetFloat("Fire Speed", 4.0f);
    Pass(0.125f);
    animator.SetFloat("x", 0.0f);
    Pass(0.125f);
    // The speed is 0.5 x 4 = 2, so 0.25 s reach 0.5 s of `ramp`, a level of 8. Had the later x of
    // 0 changed the choice, `ten` would show 10.
    EXPECT_EQ(Level(), 8.0f);
}

TEST_F(AnimatorTest, PlayCutsToAPointAndOnlyAnUnscaledAnimatorMovesInAPause) {
    Animator& animator = LoadAnimator(R"("States": {"Show": {"Clip": "ramp.json"},
                                                    "Hide": {"Clip": "ramp.json", "Backward": true}})");
    Time::SetScale(0.0f);
    animator.Play("Hide", 0.25f);
    Pass(0.5f);
    // The point counts in the direction of play: a quarter into a backward `ramp` is 16 x 0.75 =
    // 12. Half a second of unscaled time then leads to 16 x 0.25 = 4.
    EXPECT_EQ(Level(), 12.0f);
    animator.SetUnscaled(true);
    Pass(0.5f);
    EXPECT_EQ(Level(), 4.0f);
}

TEST_F(AnimatorTest, AStillPoseIsSetEveryFrameAndWhatAClipLeavesOutReturnsToRest) {
    Animator& animator = LoadAnimator(R"("States": {"Reach": {"Clip": "reach.json"}, "Ten": {"Clip": "ten.json"}})");
    Pass(1.0f);
    Hand().SetLocalPosition({9.0f, 9.0f, 9.0f});
    Pass(Tick);
    EXPECT_TRUE(Near(Hand().LocalPosition(), Axis::Right));
    EXPECT_EQ(Level(), -1.0f);

    // The pose is written each frame, but writing the same value again must not tell the watchers
    // that the transform has changed.
    struct : TransformWatcher {
        void OnTransformChanged() override { HasMoved = true; }
        bool HasMoved = false;
    } watcher;
    Hand().AddWatcher(watcher);
    Pass(1.0f);
    Hand().RemoveWatcher(watcher);
    EXPECT_FALSE(watcher.HasMoved);

    animator.Play("Ten");
    Pass(Tick);
    EXPECT_TRUE(Near(Hand().LocalPosition(), {0.0f, 5.0f, 0.0f}));
}

TEST_F(AnimatorTest, ReplacedClipsAreCopiedAndLastUntilTheGraphIsSetAgain) {
    Animator& animator = LoadAnimator(R"("States": {"Use": {"Clip": "ten.json"}})");
    Pass(Tick);
    animator.ReplaceClip(Resources::Load<AnimationClip>("ten.json"), Resources::Load<AnimationClip>("reach.json"));
    // Taken after the replacement, so the copy has to carry it along. Setting the graph again,
    // even the same one, drops the replacement and puts the parameters back to their defaults.
    const Ref<Animator> copy = Objects::Copy(animator);
    animator.SetBool("on", true);
    Pass(Tick);
    EXPECT_EQ(Level(), -1.0f);
    EXPECT_TRUE(Near(Hand().LocalPosition(), Axis::Right));
    EXPECT_TRUE(Near(copy->GetTransform().Find("Arm/Hand")->LocalPosition(), Axis::Right));

    animator.SetGraph(animator.Graph());
    Pass(Tick);
    EXPECT_EQ(Level(), 10.0f);
    EXPECT_TRUE(Near(Hand().LocalPosition(), {0.0f, 5.0f, 0.0f}));
    EXPECT_FALSE(animator.GetBool("on"));
}

TEST_F(AnimatorTest, DisablingHoldsTheStateAndDeactivatingResetsIt) {
    Animator& animator = LoadAnimator(R"("States": {"First": {}, "Second": {"Clip": "ramp.json"}})");
    animator.Play("Second");
    Pass(0.25f);
    animator.SetEnabled(false);
    Pass(1.0f);
    animator.SetEnabled(true);
    Pass(0.25f);
    // The second spent disabled does not count: 0.25 s before and 0.25 s after make a level of 8.
    EXPECT_EQ(Level(), 8.0f);

    animator.SetTrigger("go");
    animator.SetFloat("x", 3.0f);
    // Takes effect at once, without a frame. The state and the trigger are reset, while the number
    // in `x` is kept.
    At("Doll").SetActive(false);
    EXPECT_EQ(animator.StateName(), "First");
    EXPECT_FALSE(animator.GetBool("go"));
    EXPECT_EQ(animator.GetFloat("x"), 3.0f);
}

// The first event changes the state while events are being fired. Later three fall due at the same
// moment, and as the first takes the graph away, the note of the last must not arrive. The arm is
// destroyed in between, so the hand that `reach` moved is gone too.
TEST_F(AnimatorTest, EventsMayChangeTheAnimatorAndItsTargetsMayGo) {
    Animator& animator = LoadAnimator(R"("States": {"A": {"Clip": "reach.json"}, "B": {"Clip": "ten.json"}},
        "Events": {"reach.json": [[0, {"call": "Animator.Play", "with": "B"}]],
                   "ten.json": [[0.5, {"call": "Animator.Graph", "with": null}],
                                [0.5, {"call": "SceneObject.SetActive", "with": false}],
                                [0.5, {"call": "Dial.Note", "with": "late"}]]})");
    Pass(Tick);
    EXPECT_EQ(animator.StateName(), "B");
    At("Doll/Arm").DestroyNow();
    Pass(1.0f);
    EXPECT_EQ(animator.StateName(), "");
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(AnimatorTest, AnUnknownNameIsLoggedOnce) {
    Animator& animator = LoadAnimator(R"("States": {"Idle": {}})");
    // The second round repeats both mistakes and must add no error.
    for (int round = 0; round < 2; ++round) {
        animator.SetTrigger("Jump");
        animator.Play("Fly");
    }
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("parameter 'Jump'"), HasSubstr("state 'Fly'")));
}

TEST_F(AnimatorTest, ABadGraphIsRefusedWithItsFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "at least one state"},
        {R"("A": {"Then": "B"})", "no state 'B'"},
        {R"("A": {"Clip": "gone.json"})", "gone.json"},
        {R"("A": {"Transitions": [{"To": "A", "When": "y"}]})", "no parameter 'y'"},
        {R"("A": {"Transitions": [{"To": "A", "When": "x > big"}]})", "a number"},
        {R"("A": {"Clips": ["zero.json", "ten.json"]})", "BlendBy"},
        {R"("A": {"Clips": ["zero.json", "ten.json"], "BlendBy": "x", "Thresholds": [1]})", "Thresholds"},
        {R"("A": {"Speed": -1})", "Backward"},
    };
    for (const auto& [states, fault] : cases) {
        WriteGraph(fmt::format(R"("States": {{{}}})", states));
        EXPECT_THAT([] { Resources::Load<AnimatorGraph>("graph.json"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace hg

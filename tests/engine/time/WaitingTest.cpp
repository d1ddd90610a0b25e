/*
 * Checks coroutines owned by components: how long each wait lasts, what ends a routine or a task,
 * and where results and errors go. Sleeper supplies the coroutines, which run up to their first
 * wait as soon as they are started, and RunFrames then moves time on. A routine also stops when
 * its object is deactivated, while a task lives as long as its component.
 */
#include "engine/scene/ComponentType.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

#include <limits>

namespace hg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Sleeper final : Component {
    /// Counts every frame from now on.
    template <class Kind>
    Kind Count(int* frames) {
        for (;;) {
            ++*frames;
            co_await Wait::NextFrame();
        }
    }

    // Waits on an inner routine, so stopping the outer one has to stop the counting inside it as
    // well.
    Routine CountWithin(int* frames) { co_await Count<Routine>(frames); }

    Task<> Sleep(Wait wait) { co_await wait; }

    Task<int> Answer(float seconds) {
        co_await Wait::Seconds(seconds);
        co_return 42;
    }

    // The message is taken by value because the coroutine still needs it after the caller's
    // argument is gone.
    Task<> Fail(float seconds, std::string message) {
        co_await Wait::Seconds(seconds);
        throw std::runtime_error(message);
    }

    /// Ends up with what awaiting the task gave or threw.
    Task<std::string> Report(Task<int> task) {
        try {
            co_return std::to_string(co_await task);
        } catch (const TaskAbandoned&) {
            co_return "abandoned";
        }
    }

    /// Its frame holds something that touches the component when it is freed.
    template <class Kind>
    Kind DestroySelf(int* steps, bool wholeScene) {
        // A shared_ptr runs its deleter even for a null pointer. The deleter writes to the
        // component, so the frame has to be freed while the component's memory is still valid.
        const std::shared_ptr<void> guard(nullptr, [this](void*) { Touches = 1; });
        co_await Wait::NextFrame();
        if (wholeScene)
            Scenes::LoadNow("Empty");
        else
            Object().DestroyNow();
        // The running coroutine goes on to its next wait even though its owner is gone, so this
        // line counts. From here on it uses only steps and nothing of the component.
        ++*steps;
        co_await Wait::NextFrame();
        // Must not be reached, as nothing resumes a coroutine whose owner was destroyed.
        ++*steps;
    }

    int Touches = 0;
};

class WaitingTest : public EngineTest {
protected:
    WaitingTest() { ComponentTypes::Register<Sleeper>(); }

    static Sleeper& NewSleeper() { return Objects::Create("Sleeper").Add<Sleeper>(); }
};

TEST_F(WaitingTest, EachWaitLastsItsFrames) {
    constexpr int Never = 200;
    // Frames last 1/60 s, so 0.1 s takes 6. Half a second at half speed takes 60, and 20 ms is 1.2
    // frames, rounded up to 2. A wait of zero or NaN still takes one frame.
    const struct {
        Wait Waited;
        float Scale;
        int Frames;
    } cases[] = {
        {Wait::NextFrame(), 0.0f, 1},
        {Wait::EndOfFrame(), 0.0f, 1},
        {Wait::Seconds(0.0f), 1.0f, 1},
        {Wait::Seconds(std::numeric_limits<float>::quiet_NaN()), 1.0f, 1},
        {Wait::Seconds(0.1f), 1.0f, 6},
        {Wait::Milliseconds(500), 0.5f, 60},
        {Wait::Seconds(0.1f), 0.0f, Never},
        {Wait::UnscaledSeconds(0.1f), 0.0f, 6},
        {Wait::UnscaledMilliseconds(20), 0.0f, 2},
        {Wait::PhysicsStep(), 1.0f, 2},
        {Wait::PhysicsStep(), 0.0f, Never},
    };
    for (const auto& each : cases) {
        Restart();
        Time::SetScale(each.Scale);
        const Task<> task = NewSleeper().Sleep(each.Waited);
        int frames = 0;
        // Never is also the limit of the loop, so a wait that does not end gives exactly that
        // number.
        for (; !task.IsDone() && frames < Never; ++frames)
            RunFrames();
        EXPECT_EQ(frames, each.Frames) << "case " << &each - cases;
    }
}

TEST_F(WaitingTest, AHitchCountsAsOneCappedFrame) {
    // A frame of five seconds moves game time by no more than MaxDelta.
    RunFrames(1, 5.0f);
    EXPECT_FLOAT_EQ(Time::Now(), Time::MaxDelta);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::MaxDelta);
}

TEST_F(WaitingTest, WhatStopsARoutineAndWhatStopsATask) {
    const struct {
        const char* Name;
        void (*Deed)(Sleeper&, RoutineHandle);
        bool RoutineGoesOn;
        bool TaskGoesOn;
    } cases[] = {
        {"disabling", [](Sleeper& s, RoutineHandle) { s.SetEnabled(false); }, true, true},
        {"stopping", [](Sleeper&, RoutineHandle routine) { routine.Stop(); }, false, true},
        {"stopping all", [](Sleeper& s, RoutineHandle) { s.StopAllRoutines(); }, false, true},
        {"deactivating",
         [](Sleeper& s, RoutineHandle) {
             // Activating the object again at once does not bring the routine back.
             s.Object().SetActive(false);
             s.Object().SetActive(true);
         },
         false, true},
        {"destroying", [](Sleeper& s, RoutineHandle) { s.DestroyNow(); }, false, false},
        {"unloading", [](Sleeper&, RoutineHandle) { Objects::Instance().DestroyScene(); }, false, false},
    };
    for (const auto& each : cases) {
        int routineFrames = 0;
        int taskFrames = 0;
        Sleeper& sleeper = NewSleeper();
        const RoutineHandle routine = sleeper.StartRoutine(sleeper.CountWithin(&routineFrames));
        // The returned task is dropped on purpose: it must keep running without anyone holding it.
        sleeper.Count<Task<>>(&taskFrames);

        each.Deed(sleeper, routine);
        RunFrames(2);
        // The handle has to give an answer even after its component or the whole scene is gone.
        EXPECT_EQ(routine.IsRunning(), each.RoutineGoesOn) << each.Name;
        // One count comes from the start itself and two from the frames run after the deed, hence
        // 3 or 1.
        EXPECT_EQ(routineFrames, each.RoutineGoesOn ? 3 : 1) << each.Name;
        EXPECT_EQ(taskFrames, each.TaskGoesOn ? 3 : 1) << each.Name;
        Restart();
    }
}

// Whichever of the two unloads the scene takes the other's owner with it, and that one never resumes.
TEST_F(WaitingTest, ACoroutineMayDestroyItsOwnOwnerOrTheWholeScene) {
    WriteData("scenes/Empty.json", R"({"objects": []})");
    for (const bool wholeScene : {false, true}) {
        SCOPED_TRACE(wholeScene ? "unloading the scene" : "destroying its own object");
        int steps = 0;
        Sleeper& first = NewSleeper();
        first.StartRoutine(first.DestroySelf<Routine>(&steps, wholeScene));
        NewSleeper().DestroySelf<Task<>>(&steps, wholeScene);
        RunFrames(3);
        EXPECT_EQ(steps, wholeScene ? 1 : 2);
        // Nothing may be left in either case: both objects destroy themselves, or the unloaded
        // scene takes them along.
        EXPECT_EQ(Objects::Count(), 0U);
    }
}

TEST_F(WaitingTest, AwaitersGetTheResultOrLearnThatTheOwnerIsGone) {
    Sleeper& listener = NewSleeper();
    Sleeper& doomed = NewSleeper();
    const Task<int> answer = listener.Answer(0.1f);
    // Two reports wait for the same task, and the third for one that belongs to the doomed
    // component. Its owner goes before the answer is ready, so that report gets TaskAbandoned.
    const std::vector reports = {listener.Report(answer), listener.Report(answer),
                                 listener.Report(doomed.Answer(0.1f))};
    // Asking for a result too early throws instead of waiting.
    EXPECT_THROW(answer.Result(), std::logic_error);

    doomed.Destroy();
    RunFrames(6);
    EXPECT_EQ(reports[0].Result() + reports[1].Result() + reports[2].Result(), "4242abandoned");
    // Awaiting a finished task gives its result at once, with no frame in between.
    EXPECT_EQ(listener.Report(answer).Result(), "42");
}

TEST_F(WaitingTest, AFailureIsLoggedOnlyWhenNobodyTakesIt) {
    Sleeper& sleeper = NewSleeper();
    sleeper.Fail(0.0f, "forgotten");
    // The group ends with its slowest member at 0.5 s, though the first failure comes at 0.1 s.
    const Task<> all =
        WhenAll({sleeper.Fail(0.1f, "first"), sleeper.Sleep(Wait::Seconds(0.5f)), sleeper.Fail(0.2f, "second")});

    RunSeconds(0.4f);
    EXPECT_FALSE(all.IsDone());
    RunSeconds(0.1f);
    EXPECT_THAT([&] { all.Result(); }, testing::ThrowsMessage<std::runtime_error>("first"));
    // The group can throw only one error, so the second goes to the log, as does the one nobody
    // waited for. The first has been taken and must not appear.
    EXPECT_THAT(TakeErrors(), ElementsAre("/Sleeper:Sleeper: forgotten", HasSubstr("second")));
}

}  // namespace
}  // namespace hg

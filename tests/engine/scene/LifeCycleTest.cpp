/*
 * Pins down when components receive their calls: on loading, within a frame, on activation and on
 * destruction. Witness components write each call they get into a shared list, which the tests
 * compare with the expected sequence. A test can also hook into that recording to destroy objects
 * or change scenes while the engine is in the middle of a call. The list and the hook are globals,
 * so the fixture clears the one before a test and the other after it.
 */
#include "engine/base/Event.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

#include <functional>

namespace hg {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Notes of the form "A frame", object name first, in the order the calls were made. Tests also add
// notes of their own, such as "loaded".
std::vector<std::string> calls;

/// Called with each note, so that a test can act in the middle of any call.
std::function<void(const std::string& note)> onCall;

// Records its calls under the name of its object, so two witnesses on equally named objects can't
// be told apart.
class Witness : public Component {
    void Note(std::string_view call) {
        calls.push_back(fmt::format("{} {}", Object().Name(), call));
        // The note goes into the list before the hook runs, so calls set off by the hook are
        // listed after it. The hook gets a copy because those calls may grow the list and move its
        // strings.
        if (onCall)
            onCall(std::string(calls.back()));
    }

    void OnValidate() override { Note("validate"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct EarlyWitness final : Witness {
    // A lower priority is called earlier, so this one comes before plain witnesses even when it
    // sits below them in the tree.
    static void Describe(Type<EarlyWitness>& type) { type.Priority(-1); }
};

struct Waiter final : Component {
    void OnStart() override { StartRoutine(NoteMoments()); }

    // Notes the two points at which a waiting routine is resumed: once between the frame and late
    // calls, and once after the late calls.
    Routine NoteMoments() {
        co_await Wait::NextFrame();
        calls.emplace_back("routine");
        co_await Wait::EndOfFrame();
        calls.emplace_back("end of frame");
    }
};

class LifeCycleTest : public EngineTest {
protected:
    LifeCycleTest() {
        ComponentTypes::Register<Witness, EarlyWitness, Waiter>();
        calls.clear();
    }

    // The hook may hold references to locals of the test body. It has to go before the base class
    // is torn down, since calls made then would reach variables that no longer exist.
    ~LifeCycleTest() override { onCall = nullptr; }

    // Hands over the notes and leaves the list empty, so the next check sees only what came after.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    void LoadFamily() {
        LoadScene(R"({"name": "A", "components": {"Witness": {}}, "children": [
                         {"name": "B", "components": {"Witness": {}}}]},
                     {"name": "C", "components": {"Witness": {}}})");
    }
};

TEST_F(LifeCycleTest, ALoadCallsByPriorityAndThenByHierarchy) {
    Scenes::Loaded().AddListener([] { calls.emplace_back("loaded"); });
    LoadScene(R"({"name": "A", "components": {"Witness": {}}, "children": [
                     {"name": "Early", "components": {"EarlyWitness": {}}},
                     {"name": "Asleep", "active": false, "components": {"Witness": {}}}]},
                 {"name": "Off", "components": {"Witness": {"Enabled": false}}})");
    // Validation reaches everything loaded, even what is inactive or disabled. Create needs only
    // an active object, so Off gets it without an enable, while Asleep gets neither. "loaded"
    // comes after all of these.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Early validate", "A validate", "Asleep validate", "Off validate", "Early create",
                            "Early enable", "A create", "A enable", "Off create", "loaded"));

    // A frame of exactly one fixed step brings one physics step, after the start calls and before
    // the frame calls.
    RunFrames(1, Time::FixedDelta);
    EXPECT_THAT(TakeCalls(), ElementsAre("Early start", "A start", "Early step", "A step", "Early frame", "A frame",
                                         "Early late", "A late"));

    At("A/Asleep").SetActive(true);
    At("A/Early").SetActive(false);
    // A frame of no length has no physics step. Create, enable and disable were made at once by
    // SetActive, but Asleep's start waits for this frame.
    RunFrames(1, 0.0f);
    EXPECT_THAT(TakeCalls(), ElementsAre("Asleep create", "Asleep enable", "Early disable", "Asleep start", "A frame",
                                         "Asleep frame", "A late", "Asleep late"));

    At("A/Early").SetActive(true);
    RunFrames(1, 0.0f);
    // Early is enabled again but not started again, since start comes once in a component's life.
    EXPECT_THAT(TakeCalls(), ElementsAre("Early enable", "Early frame", "A frame", "Asleep frame", "Early late",
                                         "A late", "Asleep late"));
}

TEST_F(LifeCycleTest, RoutinesAndDestructionHaveTheirPlacesInTheFrame) {
    LoadScene(R"({"name": "A", "components": {"Waiter": {}, "Witness": {}}})");
    // The first frame starts the routine and takes it to its first wait. The notes so far are
    // dropped so that only the second frame is compared.
    RunFrames(1, 0.0f);
    calls.clear();

    // Only marks the object: it still gets its whole frame, the end of its routine included,
    // before disable and destroy.
    At("A").Destroy();
    RunFrames(1, 0.0f);
    EXPECT_THAT(calls, ElementsAre("A frame", "routine", "A late", "end of frame", "A disable", "A destroy"));
}

TEST_F(LifeCycleTest, ADelayedDestructionCountsScaledTime) {
    LoadFamily();
    const Ref<Witness> witness = At<Witness>("A/B");
    witness->Destroy(0.5f);
    // At half speed the 0.5 seconds last 1 real second. After 0.9 seconds only 0.45 have counted,
    // and after another 0.2 it is 0.55, which is past the delay.
    Time::SetScale(0.5f);
    RunSeconds(0.9f);
    EXPECT_TRUE(witness);
    RunSeconds(0.2f);
    EXPECT_FALSE(witness);
    // Only the component was destroyed. Its object is still there, and using the emptied reference
    // throws.
    EXPECT_THAT(At("A/B").Components(), IsEmpty());
    EXPECT_THROW(witness->IsEnabled(), std::logic_error);
}

TEST_F(LifeCycleTest, AnExceptionEndsOnlyItsOwnCall) {
    LoadFamily();
    onCall = [](const std::string& note) {
        if (note == "B frame")
            Ref<Witness>()->IsEnabled();
    };
    RunFrames();
    // C comes after B in the frame, and B's own late call follows later, so neither is lost to the
    // exception.
    EXPECT_THAT(calls, testing::IsSupersetOf({"C frame", "B late"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("/A/B:Witness"), HasSubstr("empty reference"))));
}

// Whatever is done from inside whichever call, each created component ends with one disable and one destroy call,
// and gets nothing after that. The sanitizers watch the rest.
TEST_F(LifeCycleTest, AnythingMayBeDestroyedInTheMiddleOfAnyCall) {
    const auto destroy = [](const char* path) {
        return [path] {
            if (const Ref<SceneObject> object = Find::AtPath(path))
                object->DestroyNow();
        };
    };
    WriteData("scenes/Empty.json", R"({"objects": []})");
    // Between them these remove the parent, the object itself, a later neighbour, only the
    // component or the whole scene, and the last one moves the object to the root instead.
    const std::vector<std::function<void()>> deeds = {destroy("A"),
                                                      destroy("A/B"),
                                                      destroy("C"),
                                                      [] { At<Witness>("A/B").DestroyNow(); },
                                                      [] { Scenes::LoadNow("Empty"); },
                                                      [] { At("A/B").GetTransform().SetParent(nullptr); }};

    for (const std::string moment : {"validate", "create", "enable", "start", "step", "frame", "disable", "destroy"}) {
        for (std::size_t deed = 0; deed < deeds.size(); ++deed) {
            SCOPED_TRACE(fmt::format("deed {} during {}", deed, moment));
            bool isDone = false;
            onCall = [&](const std::string& note) {
                // The deed is done once per round. The flag is set before the deed runs, so a
                // matching note caused by the deed can't set it off again.
                if (note == "B " + moment && !std::exchange(isDone, true))
                    deeds[deed]();
            };
            LoadFamily();
            RunFrames(3);
            // Unloading brings on disable and destroy for whatever is still alive, which is what
            // the rounds for those two moments wait for.
            Scenes::LoadNow("Empty");
            RunFrames();

            EXPECT_TRUE(isDone);
            EXPECT_EQ(Objects::Count(), 0U);
            for (const std::string name : {"A ", "B ", "C "}) {
                const auto count = [&](const char* call) {
                    return std::count(calls.begin(), calls.end(), name + call);
                };
                EXPECT_EQ(count("create"), count("destroy")) << name;
                EXPECT_EQ(count("enable"), count("disable")) << name;
                // Counting from the first destroy note, that note itself is the one allowed. If
                // the object was never created, the search ends at the end of the list and the
                // count is 0.
                const auto end = std::find(calls.begin(), calls.end(), name + "destroy");
                EXPECT_LE(std::count_if(end, calls.end(), [&](auto& note) { return note.starts_with(name); }), 1);
            }
            calls.clear();
        }
    }
}

TEST_F(LifeCycleTest, AListenerMayUnloadTheSceneOfTheListenersAfterIt) {
    WriteData("scenes/Empty.json", R"({"objects": []})");
    LoadFamily();
    RunFrames();
    Event<> event;
    // Each listener is tied to a component. The first one destroys the component behind the
    // second, which must then be skipped although the event is already being raised.
    event.AddListener({&At<Witness>("A/B"), [] { Scenes::LoadNow("Empty"); }});
    event.AddListener({&At<Witness>("C"), [] { ADD_FAILURE() << "called after its scene was unloaded"; }});
    event.Raise();
    EXPECT_EQ(Objects::Count(), 0U);
    RunFrames();
}

TEST_F(LifeCycleTest, LoadsWaitForTheEndOfTheFrameAndSpareSurvivors) {
    WriteData("scenes/Next.json", R"({"objects": [{"name": "New", "components": {"Witness": {}}}]})");
    for (const auto load : {&Scenes::Load, &Scenes::LoadAsync}) {
        LoadFamily();
        const Ref<SceneObject> survivor = At("A");
        const Ref<SceneObject> mortal = At("C");
        // Set on the child, yet it keeps the whole tree from A downwards.
        At("A/B").SurviveSceneLoads();

        load("Next");
        EXPECT_TRUE(mortal);
        RunFrames();
        // A plain load is finished after the first run of frames, while the asynchronous one still
        // needs the second.
        EXPECT_EQ(Scenes::IsLoading(), load == &Scenes::LoadAsync);
        RunFrames();
        EXPECT_FALSE(Scenes::IsLoading());
        EXPECT_EQ(Scenes::ActiveName(), "Next");
        EXPECT_FALSE(mortal);
        EXPECT_TRUE(At<Witness>("A/B").IsRunning() && At<Witness>("New").IsRunning());
        // A survivor would also outlast the next round's load and leave two objects named A.
        survivor->DestroyNow();
    }
}

}  // namespace
}  // namespace hg

/*
 * Loads small scenes, lets physics run, and compares the trigger and contact events that reach the
 * listeners with an expected list. A component on the objects under test writes each event down as
 * text and can run a function from inside the callback. Reading a list through the fixture empties
 * it, so each check covers only the events since the one before.
 */
#include "engine/physics/Listeners.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness final : Component, ITriggerListener, IContactListener {
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    void OnContact(const Contact& contact) override {
        // Stored before Note, because the Reaction that Note runs may destroy this component.
        LastContact = contact;
        Note("contact", *contact.Other);
    }

    void Note(std::string_view what, const Collider& other) {
        Seen.push_back(fmt::format("{} {}", what, other.Object().Name()));
        if (Reaction)
            Reaction();
    }

    std::vector<std::string> Seen;
    int Stays = 0;
    Contact LastContact;
    std::function<void()> Reaction;
};

class ListenerTest : public PhysicsTest {
protected:
    static constexpr std::string_view Zone = R"("BoxCollider": {"IsTrigger": true, "Size": [4, 4, 4]}, "Witness": {})";
    static constexpr std::string_view Ball = R"("SphereCollider": {}, "RigidBody": {}, "Witness": {})";

    // Has to come before Load, since the scene text names "Witness" as a component.
    ListenerTest() { ComponentTypes::Register<Witness>(); }

    // A frame is a hair longer than a fixed step, so that rounding can't leave a frame without
    // one.
    void Step(int count = 1) { RunFrames(count, Time::FixedDelta + 1e-6f); }
    static std::vector<std::string> TakeSeen(std::string_view path) {
        return std::exchange(At<Witness>(path).Seen, {});
    }
};

TEST_F(ListenerTest, ACharacterSetsOffATriggerAndSceneryDoesNot) {
    Load({Floor(), Thing("Zone", {}, Zone),
          Thing("Player", {9, 1.1f, 0}, R"("CharacterController": {}, "Witness": {})")});
    CharacterController& player = At<CharacterController>("Player");
    Step(2);
    EXPECT_THAT(TakeSeen("Zone"), IsEmpty());

    player.Move({-9, 0, 0});
    Step(5);
    EXPECT_THAT(TakeSeen("Zone"), ElementsAre("enter Player"));
    EXPECT_THAT(TakeSeen("Player"), ElementsAre("enter Zone"));
    // Five steps give five stays, so the step that reports the entry counts as a stay as well.
    EXPECT_EQ(At<Witness>("Zone").Stays, 5);

    player.SetHeight(1.0f);
    Step();
    EXPECT_THAT(TakeSeen("Zone"), IsEmpty()) << "crouching is no way out";

    player.SetEnabled(false);
    Step();
    player.SetEnabled(true);
    Step();
    // The zone's near face is now 0.6 m from the player's axis, which is outside the character's
    // radius.
    At("Zone").GetTransform().SetPosition({0, 0, 2.6f});
    Step();
    EXPECT_THAT(TakeSeen("Zone"), ElementsAre("exit Player", "enter Player", "exit Player"));
}

TEST_F(ListenerTest, LayersThatPassThroughEachOtherMeetNowhere) {
    WriteData("settings/physics.json", R"({"PassesThrough": {"Default": ["Debris"]}})");
    Restart();
    Load({Floor(), Thing("Zone", {}, Zone), Thing("Chip", {0, 1, 0}, Ball, R"(, "layer": "Debris")")});
    RunSeconds(1.0f);
    EXPECT_THAT(TakeSeen("Chip"), IsEmpty());
    EXPECT_LT(PositionOf("Chip").y, -2.0f);
}

TEST_F(ListenerTest, AnImpactIsReportedOnceWithItsSpeed) {
    // The zone spans heights 1.5 to 5.5. The ball's underside starts at 6, so it enters, leaves
    // and then lands.
    Load({Floor(), Thing("Zone", {0, 3.5f, 0}, Zone), Thing("Ball", {0, 6.5f, 0}, Ball)});
    At("Floor").Add<Witness>();
    RunSeconds(5.0f);
    EXPECT_THAT(TakeSeen("Ball"), ElementsAre("enter Zone", "exit Zone", "contact Floor"));
    const Contact& contact = At<Witness>("Ball").LastContact;
    EXPECT_TRUE(Near(contact.Normal, Axis::Up, 0.01f));
    // The underside falls 6 m, and sqrt(2 * 9.81 * 6) is 10.85. The sign is that of the other
    // object's velocity as seen from the listener, so a falling ball sees the floor come up.
    EXPECT_TRUE(Near(contact.RelativeVelocity, {0, 10.85f, 0}, 0.3f));
    EXPECT_TRUE(Near(At<Witness>("Floor").LastContact.Normal, Axis::Down, 0.01f));
}

TEST_F(ListenerTest, AListenerMayDoAnything) {
    const std::function<void()> reactions[] = {
        [] { At("A").DestroyNow(); },           [] { At("B").DestroyNow(); },
        [] { At("Floor").DestroyNow(); },       [] { At<Witness>("A").DestroyNow(); },
        [] { At("A").SetActive(false); },       [] { At<RigidBody>("A").SetKinematic(true); },
        [] { At<Collider>("A").DestroyNow(); },
    };
    for (const bool withZone : {false, true}) {
        for (const auto& reaction : reactions) {
            // At height 0 the zone already holds ball A, so a trigger event can come first. At
            // height 50 it is out of reach and A's first event is its 0.1 m drop onto the floor.
            Load({Floor(), Thing("Zone", {0, withZone ? 0.0f : 50.0f, 0}, Zone), Thing("A", {0, 0.6f, 0}, Ball),
                  Thing("B", {1.5f, 0.6f, 0}, Ball)});
            int calls = 0;
            At<Witness>("A").Reaction = [&] {
                // Counted before the reaction runs, so events that the reaction itself causes
                // don't start it again.
                if (calls++ == 0)
                    reaction();
            };
            RunSeconds(0.5f);
            EXPECT_GT(calls, 0);
        }
    }
}

}  // namespace
}  // namespace hg

/*
 * Checks which object the player's view picks and which calls that object receives. A probe notes
 * its calls in a static list, while the fixture moves small spheres before the player's eyes or
 * far above, runs frames and collects the list. Load comes first in each test: it registers the
 * probe, empties the list and chooses between one ray and looking around.
 */
#include "ItemTest.h"
#include "engine/scene/ComponentType.h"

namespace hg {

/// Writes down its calls, by its object's name.
class InteractionProbe final : public InteractiveObject {
public:
    // Static, so that calls to different objects keep their common order.
    static inline std::vector<std::string> Calls;

    void OnRaycastStart(Player&) override { Note("seen"); }
    void OnRaycastUpdate(Player&) override { Note("found"); }
    void OnRaycastEnd(Player&) override { Note("left"); }
    void OnInteractionStart(Player&) override { Note("pressed"); }
    void OnInteractionUpdate(Player&) override { Note("held"); }
    void OnInteractionEnd(Player&) override { Note("released"); }

private:
    void Note(std::string_view call) const { Calls.push_back(fmt::format("{} {}", Object().Name(), call)); }
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Straight before the eyes, at their height; Away is far enough up to be out of view.
constexpr Vector3 Ahead{0.0f, 1.65f, 1.5f};
constexpr Vector3 Away{0.0f, 50.0f, 0.0f};

class InteractionTest : public ItemTest {
protected:
    void Load(bool singleRay) {
        ComponentTypes::Register<InteractionProbe>();
        InteractionProbe::Calls.clear();
        // The spheres start at the height of Away, so nothing is in view while the scene settles.
        WriteData("stone.json", R"({"position": [0, 50, 0], "components": {"SphereCollider": {"Radius": 0.05}}})");
        LoadPlayer(R"(, {"name": "Stone", "template": "stone.json"},
                        {"name": "A", "template": "stone.json", "components": {"InteractionProbe": {}}},
                        {"name": "B", "template": "stone.json", "components": {"InteractionProbe": {}}})",
                   fmt::format(R"("PlayerInteraction": {{"m_InteractOnlyOne": {}}})", singleRay));
        RunSeconds(0.5f);
    }

    /// The calls of a frame with only that object, if any, before the player's eyes.
    std::vector<std::string> Show(std::string_view shown) {
        // An empty name matches none of the three and clears the view.
        for (const std::string_view name : {"Stone", "A", "B"})
            At(name).GetTransform().SetPosition(name == shown ? Ahead : Away);
        RunFrames();
        // Taking the list also empties it, so each result covers only what happened since the last
        // one.
        return std::exchange(InteractionProbe::Calls, {});
    }

    std::string InViewWith(std::string_view name, Vector3 position) {
        // Unlike Show, this leaves the other objects where they are, so positions add up through a
        // test.
        At(name).GetTransform().SetPosition(position);
        RunFrames();
        const std::shared_ptr<RaycastData> inView = ThePlayer().RaycastData.Get();
        return inView ? inView->GetInteractiveObject()->Object().Name() : "";
    }
};

TEST_F(InteractionTest, ObjectsHearOfTheViewComingAndGoing) {
    Load(true);
    EXPECT_THAT(Show("A"), ElementsAre("A found"));
    // A view that stays the same makes no calls.
    EXPECT_THAT(Show("A"), IsEmpty());
    EXPECT_THAT(Show("B"), ElementsAre("B seen"));
    // The Stone has a collider but no probe: it takes the view from B and notes nothing itself.
    EXPECT_THAT(Show("Stone"), ElementsAre("B left"));
    EXPECT_THAT(Show("A"), ElementsAre("A seen"));
    EXPECT_THAT(Show(""), ElementsAre("A left"));
}

TEST_F(InteractionTest, AnInteractionStaysWithWhatWasEnabledAndInViewAtThePress) {
    Load(true);
    Value<bool>& control = ThePlayer().WantsToInteract;
    At<InteractionProbe>("B").SetInteractionEnabled(false);
    Show("B");
    At<InteractionProbe>("B").SetInteractionEnabled(true);
    // B is enabled again with no frame before the press, so it gets no call. A then comes into
    // view with the control already down and is not pressed either.
    control.Set(true);
    EXPECT_THAT(Show("A"), ElementsAre("A seen"));

    control.Set(false);
    control.Set(true);
    // A was in view at this press, so it goes on being held after B has taken its place, and the
    // release below goes to A as well.
    EXPECT_THAT(Show("B"), ElementsAre("A pressed", "B seen", "A held"));
    control.Set(false);
    EXPECT_THAT(Show("B"), ElementsAre("A released"));
}

TEST_F(InteractionTest, LookingAroundFindsTheBestAimedThingInSight) {
    Load(false);
    // One unit aside at a distance of 1.5 is about 34 degrees off the line of sight and is not
    // found; 0.3 is about 11 degrees and is.
    EXPECT_EQ(InViewWith("A", Ahead + Axis::Right), "");
    EXPECT_EQ(InViewWith("A", Ahead + Axis::Right * 0.3f), "A");
    EXPECT_EQ(InViewWith("B", Ahead), "B");
    // The Stone stands 0.3 nearer on the same line and hides B, so A is found again although it is
    // aimed at less well.
    EXPECT_EQ(InViewWith("Stone", Ahead - Axis::Forward * 0.3f), "A");
}

}  // namespace
}  // namespace hg

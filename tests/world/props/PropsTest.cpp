/*
 * Checks props that react to being broken, pushed, entered or looked at, each in a small field
 * with a player. A test loads objects from JSON, moves the player or a thing by hand, lets time
 * run and then reads the components. The fence tests follow a break through its record: one saves
 * and continues the game, the other hands a made-up record straight to the component. Several
 * tests pause the game on purpose, since radiation must stop then while hiding must go on.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderers.h"
#include "framework/core/extensions/Extensions.h"
#include "support/FieldTest.h"
#include "support/Near.h"
#include "world/props/BreakableComponent.h"

namespace hg {
namespace {

using PropsTest = FieldTest;

TEST_F(PropsTest, ABrokenPropIsRestoredAsItFellEvenWhileItIsSwitchedOff) {
    // The second fence is switched off in the scene itself, so it is off again when the game
    // continues and its record has to reach it in that state.
    constexpr std::string_view Fences = R"({"name": "Watcher", "components": {"WorldDataWatcher": {}}},
        {"name": "Whole", "template": "templates/props/palisade.json", "position": [0, 0, -9]},
        {"name": "Broken", "template": "templates/props/palisade.json", "position": [0, 0, 9], "active": false})";
    DataHandler::EnabledSaving = true;
    LoadField(Fences);
    At("Broken").SetActive(true);
    int breaks = 0;
    BreakableComponent& fence = At<BreakableComponent>("Broken");
    fence.OnBreaked.AddListener([&] { ++breaks; });
    fence.Break(At("Player"), {});
    // A fence that is already broken ignores this, which is why one event is expected.
    fence.Break(At("Player"), {});
    // Gives the panels time to come down before their pose is taken as the one to be restored.
    RunSeconds(5.1f);
    EXPECT_EQ(breaks, 1);
    const Pose fallen = At("Broken/Panel4").GetTransform().WorldPose();

    SaveAndContinue(Fences);
    At("Broken").SetActive(true);
    // Panels that were put back but not frozen would move during this second and miss the pose.
    RunSeconds(1.0f);
    EXPECT_TRUE(Near(At("Broken/Panel4").GetTransform().Position(), fallen.Position));
    EXPECT_LT(Angle(At("Broken/Panel4").GetTransform().Rotation(), fallen.Rotation), 0.5f);
    EXPECT_TRUE(At<RigidBody>("Broken/Panel4").IsKinematic());
    // The last value is the expected answer to all three questions: a broken fence says so, its
    // panels no longer block, and the way through it is open.
    for (const auto& [name, z, isBroken] : {std::tuple("Whole", -9.0f, false), std::tuple("Broken", 9.0f, true)}) {
        EXPECT_EQ(At<BreakableComponent>(name).IsBreaked(), isBroken);
        EXPECT_EQ(At(name).GetInChildren<RigidBody>()->Object().Get<Collider>()->IsTrigger(), isBroken);
        // Asks for a way from the origin to the middle of the fence. The whole one at z = -9
        // closes it; the broken one at z = 9 must have given up its place on the navigation
        // surface.
        EXPECT_EQ(Navigation::CanReach({}, {0.0f, 0.0f, z}, 0.15f), isBroken);
    }
}

TEST_F(PropsTest, ARecordOfAPartThatTheFenceLacksStillLeavesItBrokenAndFrozenWhereItStands) {
    LoadField(R"({"name": "Fence", "template": "templates/props/palisade.json", "position": [0, 0, 9]},
                 {"name": "Other", "template": "templates/props/palisade.json", "position": [0, 0, -9]})");
    BreakableComponent& fence = At<BreakableComponent>("Fence");
    const Vector3 standing = At("Fence/Panel1").GetTransform().Position();
    // Carries the ID of Fence, but a part that no panel answers to, and an empty pose. A panel
    // that took the pose by mistake would leave its place.
    const BreakableComponent::BreakableData stray(SceneObjectExtension::GetPersistentID(At("Fence")), 6, {}, {});
    int breaks = 0;
    fence.OnBreaked.AddListener([&] { ++breaks; });
    // Both props get the same record and must pick out their own by its ID, so Other stays whole.
    for (BreakableComponent* prop : {&fence, &At<BreakableComponent>("Other")})
        prop->SetData(std::span(&stray, 1));
    RunSeconds(1.0f);

    EXPECT_TRUE(fence.IsBreaked());
    // Restoring a break is not breaking: listeners would otherwise react anew at each load.
    EXPECT_EQ(breaks, 0);
    EXPECT_TRUE(Near(At("Fence/Panel1").GetTransform().Position(), standing));
    EXPECT_TRUE(At<RigidBody>("Fence/Panel1").IsKinematic() && At<Collider>("Fence/Panel1").IsTrigger());
    EXPECT_FALSE(At<BreakableComponent>("Other").IsBreaked() || At<Collider>("Other/Panel1").IsTrigger());
}

TEST_F(PropsTest, ARadiationZoneDosesAtItsRateByClosenessOrByWhatThePlayerStandsOn) {
    constexpr std::string_view Zones = R"(
        {"name": "Sphere", "position": [0, 0, 100], "components": {
            "RadiationZone": {"damaging": {"settings": [{"diffusity": "Ghost", "value": 8}]}}}},
        {"name": "Floor", "position": [0, 0, 200], "components": {"BoxCollider": {"Size": [9, 0.1, 9]},
            "RadiationZone": {"_entryType": "Collision", "_raycastMask": ["Default"],
                              "damaging": {"settings": [{"diffusity": "Ghost", "value": 3}]}}}},
        {"name": "Plank", "position": [3, 0.5, 200], "components": {"BoxCollider": {"Size": [1, 0.1, 1]}}})";
    // In the sphere the dose falls with distance: 8 at the centre, 4 at 7.5 m and none at 15.1 m,
    // as 8 * (1 - 7.5 / 15) = 4 would have it. The floor gives its full 3 to whoever stands on it,
    // but nothing through the plank or to a player 2.2 m up.
    const std::pair<Vector3, std::vector<float>> cases[] = {{{0, 0, 100}, {8, 8}}, {{0, 0, 107.5f}, {4, 4}},
                                                            {{0, 0, 115.1f}, {}},  {{0, 1, 200}, {3, 3}},
                                                            {{3, 1, 200}, {}},     {{0, 2.2f, 200}, {}}};
    for (const auto& [place, expected] : cases) {
        // The field is loaded anew for each case, so no zone carries over time from the one
        // before; the player is new as well and needs his handler again.
        LoadField(Zones);
        std::vector<float> doses;
        ThePlayer().ChangeRadiation.SetTryer([&](const RadiationEventData& dose) {
            doses.push_back(dose.Value);
            return true;
        });
        Put("Player", place);
        RunSeconds(0.25f);
        // The pause lasts twice as long as the time before it, so a zone that kept running would
        // add doses to the expected two.
        GameConroller::SetIsPaused(true);
        RunSeconds(0.5f);
        GameConroller::SetIsPaused(false);
        // Pointwise compares the lengths as well, so an empty list means that no dose may arrive.
        EXPECT_THAT(doses, testing::Pointwise(testing::FloatEq(), expected)) << place.z;
    }
}

TEST_F(PropsTest, OnlyAThingPushedFarEnoughHidesAndAPauseDoesNotDelayIt) {
    LoadField(R"({"name": "Pushed", "components": {"HideAfterMoving": {}}},
                 {"name": "Nudged", "components": {"HideAfterMoving": {}}})");
    // Both start at the origin: 0.6 is far enough to count as pushed, while exactly 0.5 is not.
    Put("Pushed", {0.6f, 0.0f, 0.0f});
    Put("Nudged", {0.5f, 0.0f, 0.0f});
    GameConroller::SetIsPaused(true);
    // The two runs enclose the delay: still there after 1.9 s, gone after 2.1 s, all of it while
    // paused.
    RunSeconds(1.9f);
    EXPECT_TRUE(At("Pushed").IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(At("Pushed").IsActive());
    EXPECT_TRUE(At("Nudged").IsActive());
}

TEST_F(PropsTest, ATriggerGoesWhenThePlayerEntersOrLeavesAndForNobodyElse) {
    // The crate lies inside both triggers from the start, so a trigger that took any body for the
    // player would already be gone at the first check.
    LoadField(R"(
        {"name": "Entry", "position": [0, 1, 9], "components": {
            "BoxCollider": {"IsTrigger": true}, "DestroyTrigger": {}}},
        {"name": "Exit", "position": [0, 1, 9], "components": {
            "BoxCollider": {"IsTrigger": true}, "DestroyTrigger": {"OnEnter": false}}},
        {"name": "Crate", "position": [0, 1, 9], "components": {"BoxCollider": {}, "RigidBody": {}}})");
    RunFrames(3);
    EXPECT_TRUE(Find::AtPath("Entry"));
    Put("Player", {0.0f, 0.0f, 9.0f});
    RunFrames(3);
    EXPECT_FALSE(Find::AtPath("Entry"));
    EXPECT_TRUE(Find::AtPath("Exit"));
    // Back to the origin, 9 m off, which is the leaving that Exit waits for.
    Put("Player", {});
    RunFrames(3);
    EXPECT_FALSE(Find::AtPath("Exit"));
}

TEST_F(PropsTest, SignsFaceTheCameraAlwaysOrOnceAndTakeAListedMaterial) {
    // The list has a single material, which makes the random choice certain. The second
    // RandomMaterial has no list and must leave that choice alone; its suffix keeps the two JSON
    // keys apart.
    LoadField(R"({"name": "Always", "position": [0, 0, 5], "components": {"LookAtCamera": {}, "MeshRenderer": {},
                     "RandomMaterial": {"targetRenderer": ".", "materials": ["materials/water.json"]},
                     "RandomMaterial#2": {"targetRenderer": "."}}},
                 {"name": "Once", "position": [0, 0, 5], "components": {"LookAtCamera": {"lookOnlyOnAwake": true}}})");
    Put("Player", {5.0f, 0.0f, 5.0f});
    RunFrames();
    EXPECT_TRUE(Near(At("Always").GetTransform().Forward(), Axis::Right));
    // Once turned while the player was still at his starting place, towards -Z, and must not
    // follow him to the side as Always does.
    EXPECT_TRUE(Near(At("Once").GetTransform().Forward(), Axis::Back));
    EXPECT_THAT(At<Renderer>("Always").GetMaterial()->Location(), testing::HasSubstr("water"));
}

}  // namespace
}  // namespace hg

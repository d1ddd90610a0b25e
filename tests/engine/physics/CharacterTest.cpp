/*
 * Drives a character controller with a simple walker at 30, 60 and 144 frames a second and expects
 * the same outcome at each. Start builds the scene and lets the character settle; Walk then sets a
 * pace and runs the frames, during which Walker moves the controller and records contacts.
 * Expected places follow from the radius of 0.3, the height of 1.8 and the gap kept to surfaces. A
 * pace stays in force until the next Walk.
 */
#include "engine/base/Random.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/terrain/TerrainData.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

// The gap that the character keeps to what it touches: its feet rest at 0.02 on a floor at 0, and
// its axis stops 0.32 from a wall.
constexpr float Skin = 0.02f;

/// Moves as the player does: pressed down by a metre a frame on the ground, and falling freely off it.
struct Walker final : Component, ICharacterListener {
    void OnFrame() override {
        CharacterController& body = *Object().Get<CharacterController>();
        // Grounding is read before the move. The long press down keeps the feet on descending
        // stairs and slopes, and a positive Rise suspends it, so that a jump can leave the ground.
        const bool isHeldDown = body.IsGrounded() && Rise <= 0.0f;
        Flags = body.Move(Pace * Time::Delta() + Axis::Up * (isHeldDown ? -1.0f : Rise * Time::Delta()));
        // Flags describes the last frame only, while this keeps contacts that lasted for just a
        // moment.
        AllFlags |= Flags;
        AirborneFrames += body.IsGrounded() ? 0 : 1;
        // Landing clears the fall speed. A blow from above does not, so a jump keeps pushing at a
        // ceiling until Rise has run down.
        Rise = body.IsGrounded() ? 0.0f : Rise - 20.0f * Time::Delta();
    }

    void OnCharacterHit(const Hit& hit) override { LastNormal = hit.Normal; }

    Vector3 Pace;
    float Rise = 0.0f;
    CollisionFlags Flags{};
    CollisionFlags AllFlags{};
    int AirborneFrames = 0;
    Vector3 LastNormal;
};

/// The parameter is the frame rate.
class CharacterTest : public PhysicsTest, public testing::WithParamInterface<int> {
protected:
    CharacterTest() { ComponentTypes::Register<Walker>(); }

    /// Lets the character come down among the objects.
    void Start(std::vector<std::string> objects, Vector3 position = {0, 0.08f, 0}) {
        objects.push_back(Thing("Player", position, R"("Walker": {},
            "CharacterController": {"Radius": 0.3, "Height": 1.8, "Center": [0, 0.9, 0]})",
                                R"(, "layer": "Player")"));
        Load(objects);
        Walk({}, 1.0f);
        // The drop onto the floor counted as airborne, so the count starts here, for the test's
        // own walks.
        Me().AirborneFrames = 0;
    }

    void Walk(Vector3 pace, float seconds) {
        Me().Pace = pace;
        // Rounding sets the number of frames: 0.04 s is 1 frame at 30 a second, 2 at 60 and 6 at
        // 144.
        RunFrames(RoundToInt(seconds * GetParam()), 1.0f / GetParam());
    }

    /// Rises along +Z from the floor at z = 1.
    static std::string Ramp(float degrees) {
        return Thing("Ramp", {0, 0, 1}, R"("MeshCollider": {"Mesh": "sheet"})",
                     fmt::format(R"(, "scale": 30, "rotation": [{}, 0, 0])", -degrees));
    }

    static Walker& Me() { return At<Walker>("Player"); }
    static CharacterController& Body() { return At<CharacterController>("Player"); }
    static Vector3 Feet() { return PositionOf("Player"); }
};

INSTANTIATE_TEST_SUITE_P(FrameRates, CharacterTest, testing::Values(30, 60, 144));

TEST_P(CharacterTest, SlidesAlongAWallAndRestsInACorner) {
    Start({Floor(), Block("Side", {1.5f, 1, 0}, {1, 2, 40}), Block("End", {0, 1, 8}, {40, 2, 1}, {0, 30, 0})});
    Walk({2, 0, 2}, 2.0f);
    // The wall's face is at x = 1, and 1 - 0.3 - 0.02 = 0.68. Motion along z goes on at full pace,
    // 2 s at 2 m/s.
    EXPECT_TRUE(Near(Feet(), {0.68f, Skin, 4}, 0.01f));
    EXPECT_TRUE(Near(Body().Velocity(), {0, 0, 2}, 0.01f));
    EXPECT_EQ(Me().Flags, CollisionFlags::Sides | CollisionFlags::Below);
    EXPECT_TRUE(Near(Me().LastNormal, Axis::Up));

    Walk({2, 0, 2}, 3.0f);
    EXPECT_TRUE(Near(Body().Velocity(), {}, 0.01f));
    const Vector3 corner = Feet();
    Walk({-1, 0, -1}, 1.0f);
    EXPECT_TRUE(Near(Feet(), corner + Vector3(-1, 0, -1), 0.01f));
    EXPECT_EQ(Me().AirborneFrames, 0);
}

TEST_P(CharacterTest, TakesStairsBothWaysAtAnyPace) {
    std::vector<std::string> objects{Floor()};
    // Step i begins at z = 1 + 0.28 i and its top is at 0.2 (i + 1), so the last is 1.6 high. Each
    // pace covers 4.5 m along z and ends beyond it.
    for (int i = 0; i < 8; ++i)
        objects.push_back(Block(fmt::format("Step{}", i), {0, 0.1f + 0.2f * i, 11 + 0.28f * i}, {40, 0.2f, 20}));

    for (const Vector3 pace : {Vector3(0, 0, 0.5f), Vector3(0, 0, 4.5f), Vector3(2, 0, 2)}) {
        SCOPED_TRACE(pace.z);
        Start(objects);
        Walk(pace, 4.5f / pace.z);
        EXPECT_TRUE(Near(Feet(), pace * (4.5f / pace.z) + Axis::Up * (1.6f + Skin), 0.15f));
        Walk(-pace, 4.5f / pace.z);
        EXPECT_NEAR(Feet().y, Skin, 0.005f);
        EXPECT_EQ(Me().AirborneFrames, 0);
    }
}

TEST_P(CharacterTest, ClimbsALedgeOnlyUpToItsStepHeight) {
    // The scene sets no step height, so these cases place the controller's own between 0.3 and
    // 0.35.
    for (const auto& [height, isClimbed] : {std::pair{0.05f, true}, {0.3f, true}, {0.35f, false}, {0.6f, false}}) {
        Start({Floor(), Block("Ledge", {0, height / 2, 6}, {10, height, 10})});
        Walk({0, 0, 2.5f}, 2.0f);
        EXPECT_NEAR(Feet().y, (isClimbed ? height : 0.0f) + Skin, 0.005f) << height;
    }
}

TEST_P(CharacterTest, WalksUpAGentleSlopeWithoutSlippingButNotUpASteepOne) {
    Start({Floor(), Ramp(40)});
    Walk({1, 0, 2}, 2.0f);
    const Vector3 reached = Feet();
    // The slope has risen for 3 m. The round bottom touches it beside the axis, which lifts the
    // feet by 0.3 (1 / cos 40° - 1) + 0.02 / cos 40°, about 0.12.
    EXPECT_TRUE(Near(reached, {2, 3 * std::tan(ToRadians(40)) + 0.12f, 4}, 0.03f));
    EXPECT_NEAR(Angle(Me().LastNormal, Axis::Up), 40.0f, 0.1f);
    Walk({}, 3.0f);
    EXPECT_TRUE(Near(Feet(), reached, 0.002f));
    Walk({0, 0, -4.5f}, 1.0f);
    EXPECT_EQ(Me().AirborneFrames, 0);

    Start({Floor(), Ramp(55)});
    Walk({1, 0, 4.5f}, 2.0f);
    // The round bottom meets the slope above its foot, so the axis stops 0.17 short of z = 1 with
    // the feet still on the floor.
    EXPECT_TRUE(Near(Feet(), {2, Skin, 0.83f}, 0.03f));
    EXPECT_EQ(Me().AirborneFrames, 0);

    Body().GetTransform().SetPosition({0, 5, 4});
    Walk({}, 3.0f);
    EXPECT_NEAR(Feet().y, Skin, 0.005f) << "it slides down to the floor";
}

TEST_P(CharacterTest, PassesUnderALowCeilingOnlyCrouched) {
    Start({Floor(), Block("Ceiling", {0, 1.7f, 6}, {10, 1, 10})});
    Walk({0, 0, 2}, 1.0f);
    EXPECT_NEAR(Feet().z, 0.68f, 0.01f);

    Body().SetHeight(1.0f);
    // The centre drops with the height, which keeps the feet where they were. The top is then at
    // 1.02, under a ceiling at 1.2.
    Body().SetCenter({0, 0.5f, 0});
    Walk({0, 0, 2}, 1.0f);
    EXPECT_NEAR(Feet().z, 2.68f, 0.01f);
    // Sweeping the upper sphere by the 0.8 m lost in crouching shows that there is no room to
    // stand up.
    EXPECT_TRUE(Physics::CastSphere({Feet() + Axis::Up * 0.7f, Axis::Up}, 0.3f, 0.8f));

    Me().Rise = 6.0f;
    Walk({}, 0.1f);
    EXPECT_TRUE(HasFlag(Me().AllFlags, CollisionFlags::Above));
    // The head stops at 1.2 - 0.02, so a figure one metre high has its feet at 0.18.
    EXPECT_NEAR(Feet().y, 0.2f - Skin, 0.005f);
}

TEST_P(CharacterTest, ASlopingRoofStopsItWithoutPressingItIntoTheFloor) {
    // The roof sinks along +Z. Its underside is about 1.8 m high at z = 5.5, so the figure jams
    // before that.
    Start({Floor(), Block("Roof", {0, 2, 5}, {10, 0.2f, 20}, {10, 0, 0})});
    Walk({0, 0, 4.5f}, 3.0f);
    const Vector3 stopped = Feet();
    EXPECT_NEAR(stopped.y, Skin, 0.005f);
    EXPECT_LT(stopped.z, 5.5f);
    Walk({0, 0, -1}, 1.0f);
    EXPECT_NEAR(Feet().z, stopped.z - 1.0f, 0.01f);
}

TEST_P(CharacterTest, StandsWhenWedgedBetweenSteepFaces) {
    // Each face alone is too steep to stand on, but the two hold the character from both sides,
    // which has to count as ground.
    Start({Block("Left", {}, {20, 0.1f, 20}, {0, 0, 60}), Block("Right", {}, {20, 0.1f, 20}, {0, 0, -60})},
          {0.4f, 2, 0});
    Walk({0, 0, 2}, 1.0f);
    EXPECT_EQ(Me().AirborneFrames, 0);
    EXPECT_NEAR(Feet().z, 2.0f, 0.05f);
}

TEST_P(CharacterTest, NeitherTunnelsNorIsPushedThroughAWall) {
    const std::string pane =
        Thing("Pane", {0, 0, 2}, R"("MeshCollider": {"Mesh": "sheet"})", R"(, "scale": 9, "rotation": [90, 0, 0])");
    Start({Floor(), pane, Thing("Brute", {0, 1, -2}, R"("CapsuleCollider": {})")});
    // The step is 30 m a frame at 30 frames a second and over 6 m at 144, against a sheet without
    // thickness at z = 2.
    Walk({0, 0, 900}, 0.5f);
    EXPECT_NEAR(Feet().z, 1.68f, 0.01f);

    // The brute is set down ever closer behind the character, which has the pane in front and must
    // yield neither through it nor into the floor.
    for (float z = 0.5f; z < 1.6f; z += 0.05f) {
        At("Brute").GetTransform().SetPosition({0, 1, z});
        Walk({}, 0.04f);
        ASSERT_LT(Feet().z, 1.69f);
        ASSERT_GT(Feet().y, 0.0f);
    }
}

TEST_P(CharacterTest, ComesOutOfTheGroundThatItWasTeleportedInto) {
    Start({Floor()});
    Body().GetTransform().SetPosition({50, -0.4f, 50});
    Walk({}, 0.1f);
    EXPECT_TRUE(Near(Feet(), {50, Skin, 50}, 0.005f));
    // The hit shows that physics queries, too, find the character at its new place.
    EXPECT_EQ(Physics::CastRay({{50, 1, 0}}, 99.0f)->Collider.Get(), &Body());
}

TEST_P(CharacterTest, IsStoppedByTheCollisionMeshOfAModel) {
    Start({Floor(), R"({"name": "Rock", "template": "models/rocks/crag.glb", "position": [0, 0, 10]})"});
    EXPECT_TRUE(Physics::CastLine({0, 0.5f, 1}, {0, 0.5f, 10})) << "its faces point outward";
    // Unhindered, 2.5 s at 4 m/s would end exactly at the rock's centre.
    Walk({0, 0, 4}, 2.5f);
    EXPECT_GT(Distance(Feet(), {0, 0, 10}), 0.5f);
}

TEST_P(CharacterTest, KeepsItsPaceAndItsFootingOnHills) {
    Start({Hills()}, {32, 5, 32});
    const TerrainData& terrain = *At<TerrainCollider>("Hills").GetData();
    for (int leg = 0; leg < 20; ++leg) {
        const Vector3 from = Feet();
        // The goal takes the present height, so the pace is level and its full 4.5 m/s counts
        // horizontally, uphill or down.
        const Vector3 goal(Random::Range(22.0f, 42.0f), from.y, Random::Range(22.0f, 42.0f));
        const Vector3 pace = Normalized(goal - from) * 4.5f;
        Walk(pace, 1.0f);
        const Vector3 end = from + pace;
        ASSERT_TRUE(Near(Feet(), {end.x, terrain.HeightAt(end.x, end.z) + 0.04f, end.z}, 0.05f));
    }
    EXPECT_EQ(Me().AirborneFrames, 0);
}

}  // namespace
}  // namespace hg

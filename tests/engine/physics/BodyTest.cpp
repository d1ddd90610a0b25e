/*
 * Checks rigid bodies through their visible results: velocities, resting places, sleep and
 * reported errors. Each test loads a small scene, acts on the body, usually called "It", and lets
 * time run before it compares. The expected numbers come from mass, size and a physics step of
 * 0.02 s, so changing a scene text means working them out again. Joint tests load the arm
 * kinematic and release its bodies afterwards, so that the loaded pose is undisturbed.
 */
#include "engine/base/Random.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/terrain/TerrainData.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

constexpr std::string_view Crate = R"("BoxCollider": {}, "RigidBody": {})";
// Without gravity or angular drag, whatever motion it shows comes from the pushes under test.
constexpr std::string_view Drifter =
    R"("BoxCollider": {}, "RigidBody": {"Mass": 2, "UsesGravity": false, "AngularDrag": 0})";

class BodyTest : public PhysicsTest {
protected:
    static RigidBody& Body(std::string_view path = "It") { return At<RigidBody>(path); }

    /// A limb that reaches a metre along +Z from its joint, and bends about X.
    static std::string Limb(std::string_view name, float z, std::string_view swing, std::string_view child = "") {
        return Thing(
            name, {0, 0, z},
            fmt::format(R"("CapsuleCollider": {{"Axis": "Z", "Radius": 0.1, "Height": 1, "Center": [0, 0, 0.5]}},
                        "RigidBody": {{"IsKinematic": true, "Mass": 4}},
                        "RagdollJoint": {{"TwistAxis": [0, 0, 1], "Swing": {}}})",
                        swing),
            fmt::format(R"(, "children": [{}])", child));
    }

    // The limbs hang from each other as children, each with its joint at its own origin. All three
    // bodies start kinematic, so a test can pose them before letting them go.
    void LoadArm() const {
        Load({Floor(),
              Thing("It", {0, 3, 0}, R"("BoxCollider": {}, "RigidBody": {"IsKinematic": true, "Mass": 20})",
                    R"(, "children": [)" + Limb("Upper", 0.4f, "[-80, 20]", Limb("Lower", 1, "[-5, 30]")) + "]")});
    }
};

TEST_F(BodyTest, EachKindOfPushHasItsEffect) {
    // The gain is the speed gained per unit of push by a body of 2 kg. A force acts for one step,
    // 0.02 / 2 = 0.01, and an acceleration ignores the mass, 0.02; an impulse gives 1 / 2, and a
    // velocity change is taken as it is.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.01f},
                                                 {ForceMode::Acceleration, 0.02f},
                                                 {ForceMode::Impulse, 0.5f},
                                                 {ForceMode::VelocityChange, 1.0f}};
    for (const auto& [mode, gain] : cases) {
        Load({Thing("It", {}, Drifter)});
        Body().AddForce({10, 0, 0}, mode);
        RunSeconds(1.0f);
        EXPECT_TRUE(Near(Body().Velocity(), {10 * gain, 0, 0}));
        EXPECT_NEAR(PositionOf("It").x, 10 * gain, 0.3f * gain);
    }

    // A cube of 2 kg and 1 m has an inertia of 1/3.
    Load({Thing("It", {}, Drifter, R"(, "rotation": [0, 90, 0])")});
    // The arm of 0.5 m makes a torque of 0.5 about Y, and 0.5 / (1/3) = 1.5 rad/s.
    Body().AddForceAt({1, 0, 0}, {0, 0, 0.5f}, ForceMode::Impulse);
    // The quarter turn about Y lays the body's own Z along the world's X, so a torque of 1 gives 3
    // rad/s there.
    Body().AddLocalTorque({0, 0, 1}, ForceMode::Impulse);
    EXPECT_TRUE(Near(Body().AngularVelocity(), {3, 1.5f, 0}, 0.01f));

    Load({Thing("It", {}, Drifter)});
    // The blast is 9 m away with a radius of 5, so it must not reach the body at all.
    Body().AddExplosionForce(8, {-9, 0, 0}, 5, 2, ForceMode::Impulse);
    EXPECT_EQ(Body().Velocity(), Vector3());
    // The last length lowers the apparent centre by 3 m, to (-3, -3, 0), which gives the diagonal
    // push. The near face is 2.5 m from the blast, half the radius, so half of 8 remains: 4 / 2 kg
    // = 2 m/s.
    Body().AddExplosionForce(8, {-3, 0, 0}, 5, 3, ForceMode::Impulse);
    EXPECT_TRUE(Near(Body().Velocity(), Normalized(Vector3(1, 1, 0)) * 2.0f, 0.01f));

    Body().AddForce(Vector3(std::nanf("")));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BodyTest, SwitchesHoldItAndLetItGo) {
    Load({Thing("It", {}, R"("BoxCollider": {}, "RigidBody": {"IsKinematic": true, "Frozen": ["PositionX"]})")});
    // A kinematic body ignores the impulse, and must not save it up either: z is still 0 after the
    // release below.
    Body().AddForce({0, 0, 9}, ForceMode::Impulse);
    RunSeconds(0.5f);
    EXPECT_EQ(PositionOf("It"), Vector3());

    Body().SetKinematic(false);
    // Adding to the present flags keeps PositionX frozen. The push along X, a metre above the
    // centre, can then neither shift nor tip the body, which just falls 4.9 m.
    Body().SetFrozen(Body().Frozen() | Freeze::Rotation);
    Body().AddForceAt({5, 0, 0}, {0, 1, 0}, ForceMode::Impulse);
    RunSeconds(1.0f);
    EXPECT_TRUE(Near(PositionOf("It"), {0, -4.9f, 0}, 0.2f));
    EXPECT_TRUE(Near(Body().GetTransform().Up(), Axis::Up));

    Body().SetUsesGravity(false);
    Body().SetVelocity({});
    // Freezing holds back the simulation only; a position set by hand is taken on X as well.
    Body().GetTransform().SetPosition({7, 8, 9});
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(PositionOf("It"), {7, 8, 9}));
}

// Physics steps do not line up with frames. At 144 frames a second, a body shown only where the
// last step left it would stand still for some frames and then jump 0.1 m.
TEST_F(BodyTest, IsShownMovingEvenlyAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        Load({Thing("It", {}, Drifter)});
        Body().SetVelocity({5, 0, 0});
        RunFrames(10, 1 / rate);
        for (int frame = 0; frame < 30; ++frame) {
            const float before = PositionOf("It").x;
            RunFrames(1, 1 / rate);
            ASSERT_NEAR(PositionOf("It").x - before, 5 / rate, 1e-3f) << rate;
        }
    }
}

TEST_F(BodyTest, SleepsOnItsSupportAndFallsWhenThatGoes) {
    // Each way of taking the shelf from under the crate must also wake it, as a body left asleep
    // would hang in the air.
    const std::function<void()> removals[] = {
        [] { At("Shelf").Destroy(); },
        [] { At("Shelf").GetTransform().SetPosition({9, 0, 0}); },
        [] { At<Collider>("Shelf").SetTrigger(true); },
        [] { At("Shelf").SetLayer(Layers::Named("Water")); },
        [] { Physics::IgnoreCollisions(At<Collider>("Shelf"), At<Collider>("It")); },
    };
    for (const auto& remove : removals) {
        Load({Floor(), Block("Shelf", {0, 2, 0}, {2, 1, 2}), Thing("It", {0, 4, 0}, Crate)});
        RunSeconds(4.0f);
        EXPECT_TRUE(Body().IsSleeping());
        // The shelf's top is at 2.5 and the crate's half height is 0.5. Once the shelf is gone, it
        // rests on the floor at 0.5.
        EXPECT_TRUE(Near(PositionOf("It"), {0, 3, 0}, 0.03f));
        remove();
        RunSeconds(2.0f);
        EXPECT_NEAR(PositionOf("It").y, 0.5f, 0.02f);
    }
}

TEST_F(BodyTest, CollidersBelowFormOneBody) {
    // Each leg reaches 1.5 m below the crate's centre, so the whole rests at 1.5. Raising the legs
    // by half a metre lowers it to 1.0, and without them it stands on its own box at 0.5.
    const auto leg = [](std::string_view name, float x) { return Block(name, {x, -1, 0}, {0.5f, 1, 2}); };
    Load({Floor(), Thing("It", {0, 3, 0}, Crate, R"(, "children": [)" + leg("A", -1) + "," + leg("B", 1) + "]")});
    RunSeconds(4.0f);
    EXPECT_NEAR(PositionOf("It").y, 1.5f, 0.02f);

    At("It/A").GetTransform().SetLocalPosition({-1, -0.5f, 0});
    At("It/B").GetTransform().SetLocalPosition({1, -0.5f, 0});
    RunSeconds(4.0f);
    EXPECT_NEAR(PositionOf("It").y, 1.0f, 0.02f);

    At("It/A").Destroy();
    At("It/B").GetTransform().SetParent(nullptr);
    RunSeconds(2.0f);
    EXPECT_NEAR(PositionOf("It").y, 0.5f, 0.02f);
}

// Body i starts downward at i m/s. The fastest covers about 1.6 m in one step, far more than its
// own size, so testing for overlap at the end of each step would miss the ground.
TEST_F(BodyTest, SmallFastThingsStayAboveATerrain) {
    const char* shapes[] = {R"("BoxCollider": {"Size": [0.01, 0.01, 0.04]})", R"("SphereCollider": {"Radius": 0.01})",
                            R"("CapsuleCollider": {"Radius": 0.005, "Height": 0.04})",
                            R"("MeshCollider": {"Mesh": "wedge", "Convex": true})"};
    constexpr int Count = 80;
    std::vector<std::string> objects{Hills()};
    for (int i = 0; i < Count; ++i) {
        const int row = i / 10;
        objects.push_back(
            Thing(std::to_string(i), {22 + i % 10 * 2.1f, 6, 22 + row * 2.3f},
                  std::string(shapes[i % 4]) + R"(, "RigidBody": {"Mass": 0.02, "MaxAngularSpeed": 10000})",
                  i % 4 == 3 ? R"(, "scale": 0.03)" : ""));
    }
    Load(objects);
    for (int i = 0; i < Count; ++i) {
        Body(std::to_string(i)).SetVelocity({Random::Range(-3.0f, 3.0f), -1.0f * i, Random::Range(-3.0f, 3.0f)});
        Body(std::to_string(i)).SetAngularVelocity({30, 10, -20});
    }
    const TerrainData& terrain = *At<TerrainCollider>("Hills").GetData();
    // The height range is wide enough that only x and z decide whether a body is still over the
    // terrain.
    const Bounds overTerrain{{0, -999, 0}, {64, 999, 64}};
    int restingCount = 0;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        // The count starts again each frame, so the final check sees only the bodies asleep in the
        // last one.
        restingCount = 0;
        for (int i = 0; i < Count; ++i) {
            // The fastest glance off the hills and fly over the edge.
            const Vector3 at = PositionOf(std::to_string(i));
            ASSERT_TRUE(!overTerrain.Contains(at) || at.y > terrain.HeightAt(at.x, at.z) - 0.05f) << i;
            restingCount += Body(std::to_string(i)).IsSleeping() ? 1 : 0;
        }
    }
    EXPECT_GT(restingCount, Count / 4);
}

TEST_F(BodyTest, AMeshThatIsNotConvexIsRefused) {
    Load({Thing("It", {}, R"("MeshCollider": {"Mesh": "wedge"}, "RigidBody": {})")});
    RunSeconds(0.5f);
    // Exactly one error must come, and it must name the object and the component.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("/It:MeshCollider")));
}

TEST_F(BodyTest, JointsLimitTheBendFromTheLoadedPose) {
    LoadArm();
    Transform& upper = At("It/Upper").GetTransform();
    Transform& lower = At("It/Upper/Lower").GetTransform();
    // The arm is raised after loading and before release. Limits are measured from the loaded
    // pose, so it sinks to 20 degrees and not to 20 beyond this one.
    upper.SetLocalEulerAngles({-50, 0, 0});
    Body("It/Upper").SetKinematic(false);
    Body("It/Upper/Lower").SetKinematic(false);
    RunSeconds(5.0f);
    EXPECT_NEAR(upper.LocalEulerAngles().x, 20.0f, 2.0f);
    EXPECT_NEAR(lower.LocalEulerAngles().x, 30.0f, 2.0f);
    EXPECT_TRUE(Near(lower.LocalPosition(), {0, 0, 1}, 0.02f));

    // A force lasts for one step, so the twist is renewed in frames of exactly that length.
    for (int step = 0; step < 100; ++step) {
        Body("It/Upper").AddLocalTorque({0, 0, 3});
        RunFrames(1, Time::FixedDelta);
    }
    // Limb gives no limit for the twist, so this is the joint's own.
    EXPECT_NEAR(upper.LocalEulerAngles().z, 20.0f, 3.0f);
}

TEST_F(BodyTest, ARagdollFallsInOnePieceAndComesToRest) {
    LoadArm();
    for (const Ref<RigidBody>& body : At("It").GetAllInChildren<RigidBody>())
        body->SetKinematic(false);
    // At 4 kg the impulse throws the forearm sideways at 7.5 m/s, which strains the joints during
    // the fall.
    Body("It/Upper/Lower").AddForce({30, 0, 0}, ForceMode::Impulse);
    RunSeconds(8.0f);
    EXPECT_NEAR(PositionOf("It").y, 0.5f, 0.05f);
    EXPECT_TRUE(Near(At("It/Upper/Lower").GetTransform().LocalPosition(), {0, 0, 1}, 0.02f));
    EXPECT_TRUE(Body("It/Upper/Lower").IsSleeping());

    // Losing a link in the middle of the chain harms nothing else.
    Body("It/Upper").DestroyNow();
    RunSeconds(0.5f);
    // The forearm must still be held up by the floor after its joint partner has gone.
    EXPECT_GT(PositionOf("It/Upper/Lower").y, 0.0f);
}

}  // namespace
}  // namespace hg

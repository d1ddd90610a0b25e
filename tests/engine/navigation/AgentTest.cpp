/*
 * Walks agents through small yards and checks where they are after a stretch of simulated time. A
 * scene is built from JSON fragments, destinations are set, frames are run, and positions are
 * compared with a tolerance that allows for steering. Tests that must hold on the way, such as
 * keeping clear of walls or of each other, check after each frame, since the final position would
 * not show a brief violation.
 */
#include "NavigationTest.h"
#include "engine/base/Geometry.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"

#include <limits>

namespace hg {
namespace {

using AgentTest = NavigationTest;

// The component part of an object's JSON, which turns a box into an obstacle that can come and go
// while the game runs.
constexpr const char* Obstacle = R"("BoxCollider": {}, "NavigationObstacle": {})";

TEST_F(AgentTest, SpeedsUpFacesItsWayAndHaltsAtItsStoppingDistance) {
    // The second pass uses long frames of 0.1 s. The same figures must come out, so movement may
    // not depend on the frame rate.
    for (const float frameSeconds : {FrameSeconds, 0.1f}) {
        LoadScene(Yard(Agent("A", {-10, 0, 0}, R"("Speed": 2, "Acceleration": 2, "StoppingDistance": 1.5)")));
        AgentAt("A").SetDestination({5, 0, 0});

        // Half a second at an acceleration of 2 gives a speed of 1. Two seconds later the limit of
        // 2 holds, and the halt comes at 5 - 1.5 = 3.5.
        RunSeconds(0.5f, frameSeconds);
        EXPECT_TRUE(Near(AgentAt("A").Velocity(), {1, 0, 0}, 0.05f));
        RunSeconds(2, frameSeconds);
        EXPECT_TRUE(Near(AgentAt("A").Velocity(), {2, 0, 0}, 0.05f));
        EXPECT_TRUE(Near(At("A").GetTransform().Forward(), Axis::Right, 0.02f));
        RunSeconds(8, frameSeconds);
        EXPECT_TRUE(Near(PositionOf("A"), {3.5f, 0, 0}, 0.05f));
        EXPECT_EQ(AgentAt("A").Velocity(), Vector3());
    }
}

TEST_F(AgentTest, StandsWhileStoppedPausedOrDisabledAndLeavesItsRotationToTheGame) {
    LoadScene(Yard(Agent("A", {-10, 0, 0})));
    NavigationAgent& agent = AgentAt("A");
    // Sets a rotation by hand and checks half a second later that neither it nor the position has
    // changed. A standing agent must not turn itself back to its old heading.
    const auto expectToStand = [&] {
        const Vector3 position = PositionOf("A");
        agent.GetTransform().SetEulerAngles({10, 200, 0});
        RunSeconds(0.5f);
        EXPECT_EQ(PositionOf("A"), position);
        EXPECT_TRUE(Near(agent.GetTransform().EulerAngles(), {10, 200, 0}, 0.01f));
    };
    agent.SetDestination({10, 0, 0});
    RunSeconds(1);

    Time::SetScale(0);
    expectToStand();
    Time::SetScale(1);

    agent.SetStopped(true);
    // Leaves time to brake, because expectToStand allows no movement at all.
    RunSeconds(0.5f);
    expectToStand();
    agent.SetStopped(false);
    // No new destination is given: stopping keeps the old one, and the agent goes on to it.
    RunSeconds(7);
    EXPECT_TRUE(Near(PositionOf("A"), {10, 0, 0}, 0.05f));
    expectToStand();

    agent.SetDestination({0, 0, 0});
    RunSeconds(1);
    agent.SetEnabled(false);
    expectToStand();
    agent.SetEnabled(true);
    // Disabling, unlike stopping, drops the destination, so enabling the agent again does not set
    // it walking.
    expectToStand();
}

TEST_F(AgentTest, GoesAsNearAsItCanToWhatItCannotReach) {
    // The crate covers z from -10 to -6, and the point on top is nearest to its front side, so the
    // agent ends on the ground before it at -5.6. The last destination is so far away that its
    // squared distance overflows a float, yet it must still lead to the corner.
    const std::pair<Vector3, Vector3> destinationsAndEnds[] = {
        {{4, 0, 9}, {4, 0, -0.6f}},        // behind the barrier
        {{-500, 0, -6}, {-14.5f, 0, -6}},  // off the edge
        {{3, 80, -9}, {3, 0, -9}},         // in the sky
        {{8, 1.5f, -7}, {8, 0, -5.6f}},    // on a crate
        {{1e30f, 0, -1e30f}, {14.5f, 0, -14.5f}},
    };
    LoadScene(Yard(Barrier() + Box("Crate", {8, 0.75f, -8}, {4, 1.5f, 4}) + Agent("A", {0, 0, -10})));
    // The agent is not put back between cases; each walk starts where the last one ended.
    for (const auto& [destination, end] : destinationsAndEnds) {
        AgentAt("A").SetDestination(destination);
        RunSeconds(10);
        EXPECT_TRUE(Near(PositionOf("A"), end, 0.3f));
    }
}

TEST_F(AgentTest, ChasesAMovingTargetAroundAWall) {
    LoadScene(Yard(Box("Wall", {0, 1.5f, 0}, {12, 3, 0.4f}) + Agent("A", {0, 0, -8})));
    Vector3 target(0, 0, -4);
    for (int frame = 0; frame < 600; ++frame) {
        // The target passes straight through the wall while the agent has to go round. The
        // destination changes in frame after frame, and planning again each time must not keep the
        // agent from getting on.
        target = MoveTowards(target, {1, 0, 6}, 6 * FrameSeconds);
        AgentAt("A").SetDestination(target);
        RunFrames();
        // The box is the wall widened by 0.1 on each side, and the agent's centre may never enter
        // it.
        ASSERT_FALSE(Bounds::FromCenter({}, {12.2f, 3, 0.6f}).Contains(PositionOf("A")));
    }
    EXPECT_TRUE(Near(PositionOf("A"), target, 0.05f));
}

TEST_F(AgentTest, ReroutesWhenAnObstacleComesAndGoes) {
    // The quarter turn lays the 26 long gate along X, from -16 to 10. The only way past is beyond
    // x = 10, although start and goal both lie at x = -5.
    LoadScene(Yard(Box("Gate", {-3, 1, 0}, {0.2f, 2, 26}, R"("rotation": [0, 90, 0],)", Obstacle) +
                   Agent("A", {-5, 0, -10})));
    AgentAt("A").SetDestination({-5, 0, 10});
    RunSeconds(2);
    EXPECT_GT(PositionOf("A").x, -1.0f) << "it heads for the gap at the far end";

    At<NavigationObstacle>("Gate").SetEnabled(false);
    RunSeconds(1);
    // With the gate gone the straight way is open, so the agent must turn back towards x = -5 in
    // the middle of its detour.
    EXPECT_LT(AgentAt("A").Velocity().x, 0.0f);
    RunSeconds(5);
    EXPECT_TRUE(Near(PositionOf("A"), {-5, 0, 10}, 0.05f));

    AgentAt("A").SetDestination({-5, 0, -10});
    RunSeconds(1);
    At<NavigationObstacle>("Gate").SetEnabled(true);
    RunSeconds(3);
    // The gate returned before the agent had crossed, so it is still on the far side, on its way
    // round.
    EXPECT_GT(PositionOf("A").z, 0.0f);
    RunSeconds(10);
    EXPECT_TRUE(Near(PositionOf("A"), {-5, 0, -10}, 0.05f));
}

TEST_F(AgentTest, WaitsAtAClosedWayUntilTheObstacleIsDeactivatedMovedOrDestroyed) {
    void (*const openings[])(SceneObject&) = {
        [](SceneObject& barrier) { barrier.SetActive(false); },
        [](SceneObject& barrier) { barrier.GetTransform().SetPosition({0, 5, 0}); },
        [](SceneObject& barrier) { barrier.Destroy(); },
    };
    for (const auto open : openings) {
        LoadScene(Yard(Barrier("", Obstacle) + Agent("A", {0, 0, -5})));
        AgentAt("A").SetDestination({0, 0, 5});
        RunSeconds(3);
        // The agent waits close to the barrier instead of giving up its destination.
        EXPECT_TRUE(Near(PositionOf("A"), {0, 0, -0.6f}, 0.2f));
        EXPECT_FALSE(CanCrossYard());

        open(At("Barrier"));
        // No destination is set again; the opening alone must send the waiting agent on.
        RunSeconds(4);
        EXPECT_TRUE(Near(PositionOf("A"), {0, 0, 5}, 0.05f));
    }
}

TEST_F(AgentTest, FollowsItsTransformAndIsHarmlessOffTheMesh) {
    LoadScene(Yard(Barrier() + Agent("A", {0, 0, -5})));
    AgentAt("A").SetDestination({5, 0, 5});
    // The NaN destination is reported once and ignored. The earlier one stays in force, as the
    // arrival at (5, 0, 5) further down shows.
    AgentAt("A").SetDestination({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    RunSeconds(1);

    At("A").GetTransform().SetPosition({100, 7, 0});
    RunSeconds(1);
    EXPECT_FALSE(AgentAt("A").IsOnMesh());
    // Off the mesh the agent must leave its transform alone and not pull it back.
    EXPECT_EQ(PositionOf("A"), Vector3(100, 7, 0));

    // Set down in the air beyond the barrier, the agent finds the ground and resumes its walk. The
    // copy does not take over the destination; it only sinks to the ground where it was placed.
    At("A").GetTransform().SetPosition({0, 1.5f, 5});
    const Ref<NavigationAgent> copy = Objects::Copy(AgentAt("A"), {.Position = Vector3(-8, 0.5f, 8)});
    RunSeconds(3);
    EXPECT_TRUE(Near(PositionOf("A"), {5, 0, 5}, 0.05f));
    EXPECT_TRUE(Near(copy->GetTransform().Position(), {-8, 0, 8}, 0.01f));

    copy->SetDestination({8, 0, 8});
    RunFrames();
    // Takes away the navigation mesh while the copy is walking on it.
    At("Ways").DestroyNow();
    RunFrames();
    EXPECT_FALSE(copy->IsOnMesh());
}

TEST_F(AgentTest, ClimbsToTheStoreyAboveWithItsFeetOnTheGround) {
    std::string stairs;
    // Each step is a box standing on the ground with its top at 0.25 times its number. The twelfth
    // reaches 3, level with the loft's upper face, and ends at z = 0 where the loft begins.
    for (int step = 1; step <= 12; ++step)
        stairs += Box(fmt::format("Step{}", step), {0, step * 0.125f, step * 0.4f - 5}, {2, step * 0.25f, 0.4f});
    LoadScene(Yard(stairs + Box("Loft", {0, 2.9f, 4}, {8, 0.2f, 8}) + Agent("A", {2, 0, 5})));

    // The goal lies straight above the start, so the storeys must be told apart by height.
    AgentAt("A").SetDestination({2, 3, 5});
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        // Ground, steps and loft all have their tops at multiples of 0.25. Any other height means
        // that the feet float or sink.
        ASSERT_NEAR(std::remainder(PositionOf("A").y, 0.25f), 0.0f, 0.02f);
    }
    EXPECT_TRUE(Near(PositionOf("A"), {2, 3, 5}, 0.05f));
}

TEST_F(AgentTest, PassesOthersWithoutWalkingThroughOrShovingAStoppedOne) {
    // A and B meet head-on along one line, with the stopped agent standing on it as well.
    LoadScene(Yard(Agent("A", {-8, 0, 0}) + Agent("B", {8, 0, 0}) + Agent("Post", {4, 0, 0})));
    AgentAt("A").SetDestination({8, 0, 0});
    AgentAt("B").SetDestination({-8, 0, 0});
    AgentAt("Post").SetStopped(true);
    for (int frame = 0; frame < 480; ++frame) {
        RunFrames();
        for (const auto& [one, other] : {std::pair{"A", "B"}, {"A", "Post"}, {"B", "Post"}})
            ASSERT_GT(Distance(PositionOf(one), PositionOf(other)), 0.65f) << one << " and " << other;
    }
    EXPECT_TRUE(Near(PositionOf("A"), {8, 0, 0}, 0.05f));
    EXPECT_TRUE(Near(PositionOf("B"), {-8, 0, 0}, 0.05f));
    EXPECT_TRUE(Near(PositionOf("Post"), {4, 0, 0}, 0.01f));
}

TEST_F(AgentTest, APackFromOnePointSqueezesThroughADoorAndSpreadsAroundItsTarget) {
    // The walls end at x = -0.55 and 0.55, which leaves a door 1.1 wide.
    std::string objects = Box("Left", {-8.55f, 1.5f, 0}, {16, 3, 0.4f}) + Box("Right", {8.55f, 1.5f, 0}, {16, 3, 0.4f});
    // All twelve start on the very same point, where the offset between two agents is zero and
    // gives no direction to part in.
    for (int number = 0; number < 12; ++number)
        objects += Agent(std::to_string(number), {3, 0, -6});
    LoadScene(Yard(objects));
    const std::vector<Ref<NavigationAgent>> pack = Find::All<NavigationAgent>();
    for (const Ref<NavigationAgent>& agent : pack)
        agent->SetDestination({-3, 0, 8});

    RunSeconds(20);
    for (const Ref<NavigationAgent>& agent : pack) {
        const Vector3 position = agent->GetTransform().Position();
        // They cannot all stand on the target, so a ring around it is accepted, provided that no
        // two are closer than 0.65.
        EXPECT_TRUE(Near(position, {-3, 0, 8}, 2.5f));
        for (const Ref<NavigationAgent>& other : pack)
            EXPECT_TRUE(other == agent || Distance(other->GetTransform().Position(), position) > 0.65f);
    }
}

}  // namespace
}  // namespace hg

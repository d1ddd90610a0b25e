/*
 * Checks how the arms rig moves a held item with the player's activities, speed and landings.
 * Settings come from the item, while the handler on the rig picks one state from them and drives a
 * position spring and a rotation spring, whose positions the tests read. Most tests let the
 * springs settle for 150 steps, cause one change and measure the result. The last two cover an
 * item without settings and a rig that lacks a needed child.
 */
#include "ArmedPlayerTest.h"
#include "framework/equipment/arms/EquipmentPhysicsHandler.h"
#include "framework/equipment/item/EquipmentPhysics.h"

namespace hg {
namespace {

using testing::ElementsAre;

/// The springs' defaults in every state, so that only what a test turns on moves the item.
constexpr std::string_view StillStates = R"(
    "IdleState": {"Bob": {"Enabled": false}}, "WalkState": {"Bob": {"Enabled": false}},
    "RunState": {"Bob": {"Enabled": false}}, "AimState": {"Bob": {"Enabled": false}},
    "CrouchState": {"Bob": {"Enabled": false}})";

class HeldItemMotionTest : public ArmedPlayerTest {
protected:
    // Frames are made exactly this long so that one frame holds one physics step; 150 of them are
    // 3 s.
    static constexpr float PhysicsStep = 0.02f;

    /// Arms the player with a gun whose held-item motion has these settings.
    void LoadMotion(std::string_view physics) {
        // Doubled braces come out as single ones in the formatted text, so an empty argument gives
        // an empty settings object, which leaves every default in place.
        Load("", "", "test/plain_gun.json", fmt::format(R"("EquipmentPhysics": {{{}}})", physics));
        Arm(10, 0);
    }

    /// One physics step for each frame.
    void Steps(int count) { RunFrames(count, PhysicsStep); }

    static EquipmentPhysicsHandler& Motion() { return *Find::First<EquipmentPhysicsHandler>(); }
    static EquipmentPhysics& Settings() { return *Find::First<EquipmentPhysics>(); }
    // How far the spring is from rest, not where the item is in the world.
    static Vector3 Offset() { return Motion().PositionSpring().Position(); }
    static Vector3 Turn() { return Motion().RotationSpring().Position(); }

    static void SetSpeed(Vector3 velocity) { ThePlayer().Velocity.Set(velocity); }
    static void SetActive(Activity& activity, bool active) {
        if (active)
            activity.ForceStart();
        else
            activity.ForceStop();
    }
};

TEST_F(HeldItemMotionTest, StateFollowsTheActivitiesAndRunningNeedsSpeed) {
    LoadMotion("");
    using State = EquipmentMotionState EquipmentPhysics::*;
    // The expected state is a pointer to a member, so the table can be written without a settings
    // object and is applied to the live one when compared.
    struct Case {
        bool Run, Aim, Crouch, Walk;
        float Speed;  ///< Metres per second; 0.4 is below the threshold of moving.
        State Expected;
    };
    // Running wins over aiming, aiming over crouching, and crouching over walking. Running and
    // walking also need speed: at 0.4 m/s a runner who aims gets the aim state, and one who does
    // nothing else the idle state. Speed without an activity is idle too.
    const Case cases[] = {
        {true, false, false, false, 1.0f, &EquipmentPhysics::RunState},
        {true, true, true, true, 1.0f, &EquipmentPhysics::RunState},
        {true, false, false, false, 0.4f, &EquipmentPhysics::IdleState},
        {true, true, false, false, 0.4f, &EquipmentPhysics::AimState},
        {true, false, true, false, 0.4f, &EquipmentPhysics::CrouchState},
        {false, true, true, true, 1.0f, &EquipmentPhysics::AimState},
        {false, false, true, true, 1.0f, &EquipmentPhysics::CrouchState},
        {false, false, false, true, 1.0f, &EquipmentPhysics::WalkState},
        {false, false, false, true, 0.4f, &EquipmentPhysics::IdleState},
        {false, false, false, false, 1.0f, &EquipmentPhysics::IdleState},
    };
    for (const Case& each : cases) {
        Player& player = ThePlayer();
        // All four activities are set in every case, so nothing is left over from the one before.
        SetActive(player.Run, each.Run);
        SetActive(player.Aim, each.Aim);
        SetActive(player.Crouch, each.Crouch);
        SetActive(player.Walk, each.Walk);
        SetSpeed({0.0f, 0.0f, each.Speed});
        Steps(1);
        // Compares addresses: the handler must point at the item's own state, not at a copy with
        // equal values.
        EXPECT_EQ(Motion().CurrentState(), &(Settings().*each.Expected))
            << "run " << each.Run << ", aim " << each.Aim << ", crouch " << each.Crouch << ", walk " << each.Walk
            << " at " << each.Speed << " m/s";
    }
}

TEST_F(HeldItemMotionTest, AimingFromACrouchPlaysNoCrouchExitForce) {
    LoadMotion(R"("CrouchState": {"ExitForce": {"Force": [2, 0, 0]}}, )" + std::string(StillStates.substr(1)));
    // The next activity starts before the crouch stops, so it is already active at the moment of
    // leaving. The turn is read after only two steps, while the force still shows. The last 150
    // steps bring the spring back to rest for the next call.
    const auto turnAfterLeavingCrouch = [&](Activity& next) {
        ThePlayer().Crouch.ForceStart();
        Steps(150);
        next.ForceStart();
        ThePlayer().Crouch.ForceStop();
        Steps(2);
        const float turn = Turn().x;
        next.ForceStop();
        Steps(150);
        return turn;
    };
    EXPECT_NEAR(turnAfterLeavingCrouch(ThePlayer().Aim), 0.0f, 1e-4f);

    // Anything else, here walking while standing still, plays it.
    EXPECT_GT(turnAfterLeavingCrouch(ThePlayer().Walk), 1.0f);
}

TEST_F(HeldItemMotionTest, StandingStillBobsAtTheLastPhaseExceptWhileAiming) {
    // Only the sideways bob, 0.001 of force for each step, which a spring of 0.1 holds at 0.01 m.
    LoadMotion(R"(
        "IdleState": {"Bob": {"PositionAmplitude": [100, 0, 0], "RotationAmplitude": [0, 0, 0]}},
        "AimState": {"Bob": {"PositionAmplitude": [100, 0, 0], "RotationAmplitude": [0, 0, 0]}})");
    Steps(150);
    // Force over stiffness gives the resting offset: 0.001 / 0.1 = 0.01 m, to one side for this
    // foot.
    EXPECT_NEAR(Offset().x, -0.01f, 0.001f);

    // The other foot is half a cycle on.
    ThePlayer().MoveCycleEnded.Send();
    Steps(150);
    EXPECT_NEAR(Offset().x, 0.01f, 0.001f);

    // Aiming has the same bob settings as idling here, so the zero comes from aiming while
    // standing still and not from a smaller amplitude.
    ThePlayer().Aim.ForceStart();
    Steps(150);
    EXPECT_NEAR(Offset().x, 0.0f, 1e-5f);

    // Moving brings the bob back although the player still aims. No step cycle has ended since, so
    // the offset has the same sign as before.
    SetSpeed({1.0f, 0.0f, 0.0f});
    Steps(150);
    EXPECT_NEAR(Offset().x, 0.01f, 0.001f);
}

TEST_F(HeldItemMotionTest, OnlyAClimbOrFallOfAtLeastOneAndAHalfMetresASecondSways) {
    struct Case {
        float VerticalSpeed;
        int Sign;  ///< Of the turn about x, or 0 for none.
    };
    // The speeds lie on both sides of 1.5 m/s, once climbing and once falling.
    for (const Case each : {Case{1.4f, 0}, Case{-1.4f, 0}, Case{1.6f, 1}, Case{-1.6f, -1}}) {
        // Loading again for each case starts with springs at rest, which is what lets the quiet
        // cases expect exactly zero.
        LoadMotion(R"("Sway": {"FallSway": [10, 0, 0]}, )" + std::string(StillStates.substr(1)));
        ThePlayer().IsGrounded.Set(false);
        SetSpeed({0.0f, each.VerticalSpeed, 0.0f});
        Steps(150);
        if (each.Sign == 0)
            EXPECT_EQ(Turn().x, 0.0f) << each.VerticalSpeed << " m/s";
        else
            EXPECT_GT(Turn().x * static_cast<float>(each.Sign), 0.5f) << each.VerticalSpeed << " m/s";
    }
}

TEST_F(HeldItemMotionTest, ALandingWhileAimingKicksHalfAsHard) {
    LoadMotion(R"("FallImpact": {"PositionForce": {"Force": [0, -10, 0]}, "RotationForce": {"Force": [0.5, 0, 0]}},
                  )" +
               std::string(StillStates.substr(1)));
    // Settles first, which also clears the previous kick and the change into aiming, then reads
    // the springs three steps after the impact while they still move. The result pairs the
    // vertical offset with the turn about x.
    const auto kick = [&] {
        Steps(150);
        ThePlayer().FallImpact.Send(6.0f);
        Steps(3);
        return Vector2(Offset().y, Turn().x);
    };
    const Vector2 standing = kick();
    ThePlayer().Aim.ForceStart();
    const Vector2 aiming = kick();

    // The standing kick must be a real one, or half of nothing would satisfy the checks below.
    ASSERT_LT(standing.x, -0.001f);
    ASSERT_GT(standing.y, 1.0f);
    EXPECT_NEAR(aiming.x, standing.x / 2.0f, 1e-4f);
    EXPECT_NEAR(aiming.y, standing.y / 2.0f, 0.01f);
}

TEST_F(HeldItemMotionTest, AnItemWithoutSettingsLeavesTheRigAsTheLastOneHadIt) {
    Load();
    RunFrames(5);
    ASSERT_NE(Motion().CurrentState(), nullptr);
    // Taken while the bare hands are still held, as the position the gun must leave untouched.
    const Vector3 root = At("Player/Look/Camera/Equipment/Arms/Root").GetTransform().LocalPosition();

    // The test's gun has no motion settings of its own; the state of the bare hands went with their object.
    Arm(10, 0);
    EXPECT_EQ(Motion().CurrentState(), nullptr);
    // Firing with no motion state must work and finish, and must not push the rig.
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    RunSeconds(0.5f);
    EXPECT_FALSE(Handler().UsingItem.Active());
    EXPECT_EQ(At("Player/Look/Camera/Equipment/Arms/Root").GetTransform().LocalPosition(), root);
}

TEST_F(HeldItemMotionTest, ARigWithoutPivotOrModelIsLeftAlone) {
    struct Case {
        std::string_view Children;
        std::string_view Model;  ///< The child that would have moved.
        std::string_view Error;
    };
    // Each rig lacks one of the two children, which are looked up by name: the first has no pivot,
    // the second has a model under another name.
    const Case cases[] = {
        {R"({"name": "Model", "position": [0, -0.1, 0.2]})", "Model",
         "You have no pivot under this object. A pivot is an empty game object with the name 'Pivot'"},
        {R"({"name": "Pivot"}, {"name": "Body", "position": [0, -0.1, 0.2]})", "Body",
         "You have no model under this object. The equipment model should have the name 'Model'"},
    };
    for (const Case& each : cases) {
        LoadScene(fmt::format(R"({{"name": "Player", "components": {{"Player": {{}}}}, "children": [
            {{"name": "Arms", "components": {{"EquipmentPhysicsHandler": {{}}}}, "children": [{}]}}]}})",
                              each.Children));
        // A landing and a jump would normally move the item, so they show that the handler no
        // longer reacts.
        ThePlayer().FallImpact.Send(6.0f);
        ThePlayer().Jump.ForceStart();
        RunFrames(30);
        // Exactly one error is expected over all 30 frames, so the problem is reported once and
        // not in every frame.
        EXPECT_THAT(TakeErrors(), ElementsAre(each.Error));
        EXPECT_FALSE(Find::First<EquipmentPhysicsHandler>()->IsEnabled());

        // Nothing was hung from a new root, and the model stays where it was.
        const Transform& arms = At("Player/Arms").GetTransform();
        for (const Transform* child : arms.Children())
            EXPECT_NE(child->Object().Name(), "Root");
        EXPECT_EQ(At(fmt::format("Player/Arms/{}", each.Model)).GetTransform().LocalPosition(),
                  Vector3(0.0f, -0.1f, 0.2f));
    }
}

}  // namespace
}  // namespace hg

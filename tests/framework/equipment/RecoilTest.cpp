#include "ArmedPlayerTest.h"
#include "framework/core/camera/MouseLook.h"
#include "framework/equipment/arms/EquipmentPhysicsHandler.h"

namespace hg {
namespace {

class RecoilTest : public ArmedPlayerTest {
protected:
    RecoilTest() { m_LookComponents = R"("MouseLook": {"m_LookRoot": ".", "m_PlayerRoot": "/Player"})"; }

    /// A gun whose recoil has these settings, on an item that stands still in the hands unless something pushes it.
    void LoadRecoil(std::string_view recoil) {
        Load("", "", "test/plain_gun.json",
             fmt::format(
                 R"("WeaponRecoil": {{{}}}, "EquipmentPhysics": {{"IdleState": {{"Bob": {{"Enabled": false}}}}}})",
                 recoil));
    }

    static float Pitch() { return Find::First<MouseLook>()->LookAngles().x; }
    static float ItemPitch() { return Find::First<EquipmentPhysicsHandler>()->RotationSpring().Position().x; }

    /// Tries in every frame, and keeps `look` as the player's own look input until the run of shots is over.
    /// Returns the highest that the held item's muzzle went.
    float HoldTrigger(float seconds, Vector2 look = {}) {
        ThePlayer().LookInput.Set(look);
        float highest = 0.0f;
        for (const float end = Time::Now() + seconds; Time::Now() < end; RunFrames()) {
            ThePlayer().UseContinuously.Try();
            highest = std::min(highest, ItemPitch());
        }
        while (Handler().UsingItem.Active())
            RunFrames();
        ThePlayer().LookInput.Set({});
        return highest;
    }
};

TEST_F(RecoilTest, HeldFireClimbsTheViewWhichComesBackByWhatThePlayerLeftOfIt) {
    LoadRecoil(R"("m_WeaponModelRecoil": {"ShootForce": {"RotForce": [-2, 0, 0]}},
        "m_CameraRecoil": {"RecoilPattern": [[-20, 0]], "RecoilControlDelay": 0.2, "RecoilControlDuration": 0.5})");
    Arm(30, 0, FireMode::FullAuto);
    const float start = Pitch();
    EXPECT_LT(HoldTrigger(0.5f), -1.0f);
    const float released = Pitch();
    EXPECT_LT(released, start - 5.0f);

    // Nothing comes back before the delay is over, and then all of it.
    RunSeconds(0.15f);
    EXPECT_EQ(Pitch(), released);
    RunSeconds(3.0f);
    EXPECT_NEAR(Pitch(), start, 0.1f);
    EXPECT_NEAR(ItemPitch(), 0.0f, 0.05f);

    // Pulling down by hand takes back the whole climb, so there is nothing left to give back.
    HoldTrigger(0.5f, {0.0f, -0.5f});
    const float pulledDown = Pitch();
    EXPECT_GT(pulledDown, start + 1.0f);
    RunSeconds(3.0f);
    EXPECT_NEAR(Pitch(), pulledDown, 0.01f);
}

TEST_F(RecoilTest, ANewRunDropsAWaitingRecoveryButNotOneUnderWay) {
    struct Case {
        const char* Name;
        float Pause;  ///< Between the two runs; the recovery begins 0.2 s after the first.
        bool StillRecovering;
    };
    for (const Case& each : {Case{"waiting", 0.1f, false}, Case{"under way", 0.4f, true}}) {
        SCOPED_TRACE(each.Name);
        LoadRecoil(R"("m_CameraRecoil": {"RecoilPattern": [[-20, 0]], "RecoilControlDelay": 0.2,
            "RecoilControlDuration": 0.5})");
        Arm(30, 0, FireMode::FullAuto);
        HoldTrigger(0.3f);
        RunSeconds(each.Pause);
        HoldTrigger(0.1f);

        // Within the second run's own delay only a recovery that had begun goes on.
        const float released = Pitch();
        RunSeconds(0.15f);
        if (each.StillRecovering)
            EXPECT_GT(Pitch(), released + 0.1f);
        else
            EXPECT_EQ(Pitch(), released);
    }
}

TEST_F(RecoilTest, WithoutAPatternOnlyTheKicksPlay) {
    LoadRecoil(R"("m_WeaponModelRecoil": {"ShootForce": {"RotForce": [-2, 0, 0]}},
        "m_CameraRecoil": {"RecoilControlDelay": 0.2, "RecoilControlDuration": 0.5})");
    Arm(30, 0, FireMode::FullAuto);
    const float start = Pitch();
    EXPECT_LT(HoldTrigger(0.5f), -1.0f);
    EXPECT_EQ(Pitch(), start);
    RunSeconds(1.0f);
    EXPECT_EQ(Pitch(), start);
}

TEST_F(RecoilTest, ARefusedSingleUseKicksOnlyADryGunOrOneOnSafety) {
    struct Case {
        int Cartridges;
        FireMode Mode;
        bool Kicks;
    };
    for (const Case each :
         {Case{0, FireMode::SemiAuto, true}, Case{5, FireMode::Safety, true}, Case{5, FireMode::SemiAuto, false}}) {
        LoadRecoil(R"("m_WeaponModelRecoil": {"DryFireForce": {"RotForce": [3, 0, 0]}})");
        Arm(each.Cartridges, 0, each.Mode);

        // A gun that can fire does so first, without a kick of its own, and then refuses the second pull.
        const bool fired = ThePlayer().UseOnce.Try();
        EXPECT_EQ(fired, each.Cartridges > 0 && each.Mode == FireMode::SemiAuto);
        EXPECT_FALSE(ThePlayer().UseOnce.Try());
        RunFrames(2);
        if (each.Kicks)
            EXPECT_GT(ItemPitch(), 1.0f) << each.Cartridges << " cartridges";
        else
            EXPECT_NEAR(ItemPitch(), 0.0f, 1e-4f) << each.Cartridges << " cartridges";
    }
}

}  // namespace
}  // namespace hg

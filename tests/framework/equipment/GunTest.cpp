/*
 * Drives a held gun through the player's own attempts and reads the results from a wall that
 * records hits, from the magazine and from the animator. A test first loads the gun's settings
 * with any scene objects, then arms the player, and only then fires. Time passes only while frames
 * run, so cool-downs, bursts and pushes need the waits between the steps.
 */
#include "ArmedPlayerTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "framework/core/game/WorldLinks.h"
#include "support/HitTarget.h"

namespace hg {
namespace {

using testing::ElementsAre;

class GunTest : public ArmedPlayerTest {
protected:
    // The scene data names this component as text, so the type is registered before a test loads a
    // scene.
    GunTest() { ComponentTypes::Register<HitTarget>(); }

    /// Its face is 10 m ahead.
    static constexpr std::string_view Wall = R"({"name": "Wall", "position": [0, 0, 10.5], "components": {
        "BoxCollider": {"Size": [20, 20, 1]}, "RigidBody": {"Mass": 1000, "UsesGravity": false},
        "HitTarget": {}}})";

    /// Tries in every frame, and returns the cartridges spent.
    int HoldTrigger(Attempt<>& use, float seconds) {
        // Counting the magazine rather than the accepted tries includes the rounds a burst fires
        // by itself after one try.
        const int before = Magazine();
        // The first try comes before time moves, so a ready gun fires at zero seconds. Running a
        // frame is what brings the end nearer.
        for (const float end = Time::Now() + seconds; Time::Now() < end; RunFrames())
            use.Try();
        return before - Magazine();
    }
};

TEST_F(GunTest, EveryPelletHurtsPushesAndIsReportedForOneCartridge) {
    // Zero spread sends all eight pellets straight ahead. The trigger volume at 5 m stands in
    // their way and must not stop them. The wall at 10 m of 12.5 m lies at 0.8 of the range.
    Load(R"("m_Shooting": {"RayCount": 8, "MaxDistance": 12.5, "SpreadOverTime": [[0, 0]]})", std::string(Wall) + R"(,
         {"name": "Mist", "position": [0, 1.65, 5], "components": {"BoxCollider": {"IsTrigger": true}}},
         {"name": "Count", "tag": "AmmoCurrent", "components": {"Label": {}}})");
    const Item gun = Arm(5, 0);
    std::vector<bool> rays;
    TheGun().WeaponShoot.AddListener([&](const std::optional<Hit>& hit) { rays.push_back(hit.has_value()); });

    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    const HitTarget& wall = At<HitTarget>("Wall");
    EXPECT_EQ(rays, std::vector(8, true));
    EXPECT_EQ(wall.Damages.size(), 8u);
    ASSERT_EQ(wall.Shots.size(), 8u);

    // At four fifths of the range the strength is halved.
    const HealthEventData& shot = wall.Shots.front();
    EXPECT_NEAR(shot.Delta, -7.5f, 0.01f);
    EXPECT_NEAR(shot.HitImpulse, 8 * 7.5f, 0.1f);
    EXPECT_EQ(shot.DamageType, DamageType::Bullet);
    EXPECT_EQ(shot.Source.Get(), &ThePlayer());
    EXPECT_EQ(gun->GetProperty("Ammo")->Val().Current(), 4.0f);
    EXPECT_EQ(At<Label>("Count").Text(), "4");

    RunSeconds(0.3f);
    // A speed of 0.06 m/s at 1000 kg is an impulse of 60. The eight pellets together thus give the
    // push that each one reports, not eight times as much.
    EXPECT_NEAR(At<RigidBody>("Wall").Velocity().z, 0.06f, 0.01f);
    At("Wall").SetActive(false);
    rays.clear();
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // A ray that meets nothing is still reported, as an empty hit. With the wall off only the
    // trigger volume is left ahead, and it does not count.
    EXPECT_EQ(rays, std::vector(8, false));
}

TEST_F(GunTest, SpreadFollowsTheStance) {
    Load(R"("m_Shooting": {"SpreadOverTime": [[0, 2]], "CrouchSpreadFactor": 0.5})", Wall);
    Arm(10, 0);
    // Casts rays directly, without spending cartridges or waiting for a cool-down, and keeps the
    // largest sideways angle. For such small angles the x of the direction is close to the angle
    // in radians. Reading the last shot needs every ray to hit: even 2.4 degrees is only 0.42 m
    // off at 10 m, well inside the wall.
    const auto widestDegrees = [] {
        std::vector<HealthEventData>& shots = At<HitTarget>("Wall").Shots;
        shots.clear();
        float widest = 0.0f;
        for (int ray = 0; ray < 300; ++ray) {
            TheGun().DoHitscan(*Handler().Object().GetInParents<Camera>());
            widest = std::max(widest, ToDegrees(std::abs(shots.back().HitDirection.x)));
        }
        return widest;
    };

    EXPECT_NEAR(widestDegrees(), 2.0f, 0.1f);
    ThePlayer().Crouch.ForceStart();
    // Crouching multiplies the 2 degrees by its factor of 0.5. No activity is stopped between the
    // measurements, so the later ones start with the earlier ones still requested.
    EXPECT_NEAR(widestDegrees(), 1.0f, 0.1f);
    ThePlayer().Aim.ForceStart();
    EXPECT_NEAR(widestDegrees(), 0.8f, 0.1f);
    ThePlayer().Jump.ForceStart();
    EXPECT_NEAR(widestDegrees(), 2.4f, 0.1f);
}

TEST_F(GunTest, EachModeHasItsRateOfFire) {
    const struct {
        FireMode Mode;
        int ByTapping;
        int ByHolding;
    } cases[] = {
        {FireMode::Safety, 0, 0}, {FireMode::SemiAuto, 4, 0}, {FireMode::Burst, 6, 0}, {FireMode::FullAuto, 7, 7}};

    // 60 / 460 leaves 0.13 s between rounds. Tries come once a frame, so each gap is rounded up to
    // whole frames, and seven rounds fit into 0.92 s.
    Load(R"("fireMode": {"RoundsPerMinute": 460})");
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.Mode));
        // Arming again gives each count a full magazine. Ten rounds are more than the highest
        // count, 7, so it is the rate that limits the fire.
        Arm(10, 0, each.Mode);
        EXPECT_EQ(HoldTrigger(ThePlayer().UseOnce, 0.92f), each.ByTapping);
        Arm(10, 0, each.Mode);
        EXPECT_EQ(HoldTrigger(ThePlayer().UseContinuously, 0.92f), each.ByHolding);
    }
}

TEST_F(GunTest, ABurstEndsWithTheMagazineWhichThenFiresDry) {
    Load(R"("fireMode": {"HasDryFireAnim": true})", Wall);
    Arm(2, 0, FireMode::Burst);
    int rays = 0;
    TheGun().WeaponShoot.AddListener([&](const std::optional<Hit>&) { ++rays; });
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // One try starts the burst, and the wait gives it time for more rounds than the two in the
    // magazine.
    RunSeconds(1.0f);
    EXPECT_EQ(rays, 2);

    // The dry attempt counts as refused, yet it still plays its own variant of the fire animation.
    EXPECT_FALSE(ThePlayer().UseOnce.Try());
    RunFrames();
    EXPECT_EQ(ArmsState(), "Fire");
    EXPECT_EQ(Handler().GetAnimator()->GetInteger("Fire Index"), 4);
}

TEST_F(GunTest, TheModeGoesRoundTheAllowedOnesAndStaysWithTheItem) {
    Load(R"("fireMode": {"Modes": ["Safety", "SemiAuto", "FullAuto"]})");
    const Item gun = Arm(10, 0);
    std::vector<int> modes;
    for (int change = 0; change < 4; ++change) {
        EXPECT_TRUE(ThePlayer().ChangeFireMode.Try());
        // While a change is under way both a second change and a shot are refused; 0.35 s later
        // the next change is accepted.
        EXPECT_FALSE(ThePlayer().ChangeFireMode.Try());
        EXPECT_FALSE(ThePlayer().UseOnce.Try());
        modes.push_back(TheGun().SelectedFireMode());
        RunSeconds(0.35f);
    }
    // The gun starts in semi-auto, so the first change gives full auto (8), then the round begins
    // again with safety (1) and semi-auto (2). Burst is not in the list and is passed over.
    EXPECT_THAT(modes, ElementsAre(8, 1, 2, 8));

    // Equipping nothing first puts the gun away, so the mode has to come back with the item.
    for (const Item& item : {Item(), gun}) {
        ThePlayer().EquipItem.Try(item, true);
        RunFrames();
    }
    EXPECT_TRUE(TheGun().IsInMode(FireMode::FullAuto));
}

TEST_F(GunTest, AGunWithoutAMagazineKeepsItsTimingAndItsAim) {
    Load(R"("m_Ammo": {"NeedAmmoToUse": false, "Settings": {"MagazineSize": 0}},
            "fireMode": {"FireRateOverTime": [[0, 1], [1, 0.1]]})",
         Wall);
    Arm(0, 0);
    // There is no magazine to count here, so the returned number is ignored and the hits on the
    // wall are counted instead.
    HoldTrigger(ThePlayer().UseOnce, 0.5f);
    EXPECT_EQ(At<HitTarget>("Wall").Shots.size(), 3u);
}

}  // namespace
}  // namespace hg

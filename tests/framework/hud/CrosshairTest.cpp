/*
 * Checks what the HUD shows of the player's state: the crosshair's kind, spread and colour, and
 * the blood and direction marker after damage. The tests drive the player's activities, held item
 * and health directly and read the resulting images. Crosshair tests begin with LoadWithPistol;
 * the damage test uses the plain HUD fixture.
 */
#include "HudTest.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Objects.h"
#include "framework/core/interaction/InteractiveObject.h"
#include "framework/hud/crosshair/DynamicCrosshair.h"

namespace hg {
namespace {

class CrosshairTest : public HudTest {
protected:
    /// The pistol has four bars with the classes' defaults, and running has a picture.
    void LoadWithPistol(bool hideWhenRunning) {
        // Only the pistol has a crosshair of its own and the default one is off, so any other
        // item, such as the coin, shows none.
        Load(fmt::format(R"("overrides": {{"Crosshair": {{"components": {{"CrosshairManager": {{
            "m_HideWhenRunning": {}, "m_EnableDefaultCrosshair": false, "m_RunCrosshair": {{}},
            "m_CustomCrosshairs": [{{"ItemName": "Pistol", "Type": "Dynamic"}}]}}}}}}}})",
                         hideWhenRunning),
             Arms);
        Container("Holster")[0].SetItem(MakeItem("Pistol"));
        RunSeconds(2.0f);
    }

    static bool ShowsBars() { return At<Image>("Hud/Crosshair/Dynamic/Left").IsEnabled(); }
    static bool ShowsPicture() { return At<Image>("Hud/Crosshair/Static").IsEnabled(); }
    static float Spread() { return At<DynamicCrosshair>("Hud/Crosshair/Dynamic").Distance(); }
};

TEST_F(CrosshairTest, TheBarsFollowMovementShotsAndTargets) {
    LoadWithPistol(true);
    Player& player = ThePlayer();
    EXPECT_FLOAT_EQ(Spread(), 42.0f);
    // Each activity scales the resting 42 by its own factor: crouching 0.65, walking 1.2, jumping
    // 1.8, aiming 0.5. It is stopped before the next starts, so the factors do not combine.
    for (const auto& [activity, spread] :
         {std::pair{&player.Crouch, 27.3f}, {&player.Walk, 50.4f}, {&player.Jump, 75.6f}, {&player.Aim, 21.0f}}) {
        activity->ForceStart();
        RunSeconds(0.5f);
        EXPECT_NEAR(Spread(), spread, 0.01f);
        activity->ForceStop();
    }

    // Lets the spread return from aiming to 42, so that the shot's 14 brings it to 56.
    RunSeconds(0.5f);
    ASSERT_TRUE(player.UseOnce.Try());
    EXPECT_NEAR(Spread(), 56.0f, 0.01f);

    SceneObject& flesh = Objects::Create("Flesh", player.GetTransform());
    flesh.Add("SphereCollider");
    flesh.Add("Hitbox");
    player.RaycastData.Set(std::make_shared<RaycastData>(flesh.Get<Collider>(), nullptr));
    RunFrames();
    EXPECT_NEAR(Spread(), 53.9f, 0.01f);
    EXPECT_EQ(At<Image>("Hud/Crosshair/Dynamic/Up").GetColor(), (Color{1.0f, 0.0f, 0.0f}));
}

TEST_F(CrosshairTest, ItHidesForAWhileAndComesBack) {
    LoadWithPistol(true);
    for (Activity* activity : {&ThePlayer().Run, &ThePlayer().Aim, &ThePlayer().Reload}) {
        activity->ForceStart();
        // No frame is run before these checks: the crosshair has to react to the change itself.
        EXPECT_FALSE(ShowsBars());
        activity->ForceStop();
        EXPECT_TRUE(ShowsBars());
    }
    ThePlayer().EquippedItem.Set(MakeItem("Coin"));
    EXPECT_FALSE(ShowsBars() || ShowsPicture());
}

TEST_F(CrosshairTest, TheRunCrosshairGivesWayToThatOfTheItemNowHeld) {
    LoadWithPistol(false);
    ThePlayer().Run.ForceStart();
    EXPECT_TRUE(ShowsPicture() && !ShowsBars());
    ThePlayer().Run.ForceStop();
    EXPECT_TRUE(ShowsBars() && !ShowsPicture());

    // The item changes while the run picture is up. Ending the run must go by the coin, which has
    // no crosshair, and not bring back the pistol's bars.
    ThePlayer().Run.ForceStart();
    ThePlayer().EquippedItem.Set(MakeItem("Coin"));
    ThePlayer().Run.ForceStop();
    EXPECT_FALSE(ShowsBars() || ShowsPicture());
}

TEST_F(HudTest, BloodFollowsTheDamageAndTheMarkerItsDirection) {
    struct Case {
        HealthEventData Hit;
        float HealthLeft;
        float Blood;
        std::optional<Vector2> Marker;
    };
    // The marker sits 128 from the centre toward the hit: left for -x, down for a hit from behind,
    // with the height of 5 ignored. At no health the blood is gone but the marker stays; radiation
    // and healing show neither.
    const Case cases[] = {
        {{.Delta = -20.0f}, 80.0f, 0.55f, {}},
        {{.Delta = -70.0f, .HitPoint = {-1, 5, 0}}, 30.0f, 0.7f, Vector2(-128, 0)},
        {{.Delta = -150.0f, .HitPoint = {0, 0, -1}}, 1.0f, 1.0f, Vector2(0, -128)},
        {{.Delta = -70.0f, .HitPoint = {1, 0, 0}}, 0.0f, 0.0f, Vector2(128, 0)},
        {{.Delta = -70.0f, .DamageType = DamageType::Radiation, .HitPoint = {1, 0, 0}}, 30.0f, 0.0f, {}},
        {{.Delta = 70.0f}, 100.0f, 0.0f, {}},
    };
    Load();
    // Looking 45 degrees down must not shorten or turn the marker, which is why the distances stay
    // at 128.
    ThePlayer().LookDirection.Set(Normalized(Vector3(0.0f, -1.0f, 1.0f)));
    // Accepts each change without touching Health, which therefore keeps the value set for the
    // case.
    ThePlayer().ChangeHealth.SetTryer([](const HealthEventData&) { return true; });
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        ThePlayer().Health.Set(c.HealthLeft);
        ThePlayer().ChangeHealth.Try(c.Hit);
        RunSeconds(0.4f);
        EXPECT_FLOAT_EQ(At<Image>("Hud/Damage/Blood").Alpha(), c.Blood);
        EXPECT_EQ(At<Image>("Hud/Damage/Marker").Alpha(), c.Marker ? 1.0f : 0.0f);
        if (c.Marker)
            EXPECT_LT(Distance(At<Element>("Hud/Damage/Marker").Position(), *c.Marker), 0.1f);
        // Lets blood and marker fade out, or a case that expects none would still see those of the
        // one before.
        RunSeconds(6.0f);
    }
}

}  // namespace

}  // namespace hg

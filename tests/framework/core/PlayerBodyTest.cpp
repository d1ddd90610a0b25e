/*
 * Drives a complete player body, and in places a second living entity, through damage, death,
 * movement, look and camera shake. Load builds the scene and lets a second pass, after which a
 * test sends events or sets values and runs frames before reading the result. Effects on the
 * camera are judged by how far it strays from its rest, not by exact paths. Time scale is global
 * state, so tests that stop it set it back before they go on.
 */
#include "engine/audio/Audio.h"
#include "engine/render/PostProcessing.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/core/camera/MouseLook.h"
#include "framework/core/camera/PostProcessingManager.h"
#include "framework/core/camera/ShakeManager.h"
#include "framework/core/vitals/PlayerDeath.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace hg {
namespace {

/// The shipped body on level ground. Without an input component, a test moves it through its event objects.
class PlayerBodyTest : public GameTest {
protected:
    // The first argument is spliced into the Player's own JSON object as extra keys, the second is
    // appended as further scene objects. Both are inserted as they are, so their braces are not
    // doubled, unlike those in the format string. The ground's top lies at height 0, and the
    // second that is run lets the body come to rest.
    void Load(std::string_view playerKeys = R"("tag": "Player")", std::string_view other = R"({"name": "Other"})") {
        LoadScene(fmt::format(R"({{"include": "scenes/level_a/services.json"}},
            {{"name": "Ground", "position": [0, -0.5, 0], "components": {{"BoxCollider": {{"Size": [99, 1, 99]}}}}}},
            {{"name": "Player", "template": "templates/player/body.json", {}}}, {})",
                              playerKeys, other));
        RunSeconds(1.0f);
    }

    /// How far the camera strays from its rest in that time, in metres.
    float WidestSway(float seconds) {
        float widest = 0.0f;
        // Rounding keeps a quotient such as 17.9999 from losing a frame.
        for (int frame = 0; frame < RoundToInt(seconds / FrameSeconds); ++frame) {
            RunFrames();
            // The local position leaves out the walking of the body itself, so only the camera's
            // own motion is measured.
            widest = std::max(widest, Length(View().GetTransform().LocalPosition()));
        }
        return widest;
    }

    // These look the objects up at each call, so they also find the new player after a scene
    // restart, where a kept reference would be stale.
    static Player& Body() { return At<Player>("Player"); }
    static MouseLook& Look() { return At<MouseLook>("Player/Root/Look"); }
    static FirstPersonCamera& View() { return *Body().GetCamera(); }
};

TEST_F(PlayerBodyTest, HealthFollowsResistanceAndRadiation) {
    struct Case {
        float Health, Radiation, Delta;
        DamageType Kind;
        bool IsAccepted;
        float HealthAfter;
    };
    Load();
    // Resistance takes a tenth off a bullet's 10, giving 91, but nothing off radiation. Healing 60
    // by 50 stops at 100 - 30 = 70, since radiation lowers the ceiling. Healing at full health or
    // at zero is refused, and damage beyond the remaining health ends at 0.
    for (const Case& c :
         {Case{100, 0, -10, DamageType::Bullet, true, 91}, Case{100, 0, -10, DamageType::Radiation, true, 90},
          Case{60, 30, 50, DamageType::Generic, true, 70}, Case{100, 0, 5, DamageType::Generic, false, 100},
          Case{5, 0, -50, DamageType::Cut, true, 0}, Case{0, 0, 50, DamageType::Generic, false, 0}}) {
        Body().Health.Set(c.Health);
        Body().Radiation.Set(c.Radiation);
        EXPECT_EQ(Body().ChangeHealth.Try({.Delta = c.Delta, .DamageType = c.Kind}), c.IsAccepted);
        EXPECT_FLOAT_EQ(Body().Health.Get(), c.HealthAfter);
    }
}

TEST_F(PlayerBodyTest, AnotherEntityRegeneratesAfterAPauseAndDiesOfAnOverdose) {
    Load(R"("tag": "Player")", R"({"name": "Deer", "components": {
        "LivingEntity": {}, "EntityVitals": {}, "EntityDeathHandler": {"m_DestroyTimer": 1}}})");
    // A Ref, unlike a plain reference, can be tested after the entity is destroyed, which the last
    // check relies on.
    const Ref<LivingEntity> deer = At<LivingEntity>("Deer");
    deer->FallImpact.Send(3.9f);
    deer->FallImpact.Send(7.5f);
    RunSeconds(1.9f);
    // Both falls together cost 45, and no health has come back after 1.9 seconds. The next 1.1
    // seconds then bring about 10 points.
    EXPECT_FLOAT_EQ(deer->Health.Get(), 55.0f);
    RunSeconds(1.1f);
    EXPECT_NEAR(deer->Health.Get(), 65.0f, 0.3f);

    int deaths = 0;
    deer->Death.AddListener([&] { ++deaths; });
    // Radiation above 100 leaves no room for any health, so this alone kills, and the listener
    // must hear of it just once.
    deer->ChangeRadiation.Try({130.0f});
    EXPECT_EQ(deer->Health.Get(), 0.0f);
    EXPECT_EQ(deaths, 1);
    RunSeconds(1.1f);
    EXPECT_FALSE(deer);
}

TEST_F(PlayerBodyTest, AFallScaleOfZeroAsksForTheWholeHealth) {
    Load(R"("tag": "Player")", R"({"name": "Deer", "components": {"LivingEntity": {},
        "EntityVitals": {"m_MinFallSpeed": 0, "m_MaxFallSpeed": 0}}})");
    LivingEntity& deer = At<LivingEntity>("Deer");
    // Speed and both limits are 0, so a plain ratio would be 0 / 0. The full 100 is asked for
    // instead, and a tenth of it is resisted.
    deer.FallImpact.Send(0.0f);
    EXPECT_FLOAT_EQ(deer.Health.Get(), 10.0f) << "all of it, less the resistance";
}

TEST_F(PlayerBodyTest, DiesOnceAndWaitsOutAPauseBeforeTheRespawn) {
    // The null entry stands before "Other" to show that it is reported and skipped without ending
    // the loop.
    Load(R"("components": {"PlayerDeath": {"m_Camera": "Player/Root/Look/Camera", "m_ObjectsToDisable": [null, "Other"],
        "m_HeadCollider": "Player/Root/Look/Head", "m_HeadRigidbody": "Player/Root/Look/Head"}})");
    At<PlayerDeath>("Player").OnLoad();
    Body().Radiation.Set(40.0f);
    Body().Health.Set(0.0f);
    // No frame has run since the health was set, so the death is handled inside that call.
    EXPECT_THAT(Logged().Warnings(), testing::ElementsAre(testing::HasSubstr("an object reference was found null!")));

    Time::SetScale(0.0f);
    // Six seconds at scale zero must not count towards the respawn. It falls between 4.9 and 5.1
    // seconds of game time.
    RunSeconds(6.0f);
    Time::SetScale(1.0f);
    RunSeconds(4.9f);
    EXPECT_FALSE(At("Other").IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(At("Other").IsActive());
    EXPECT_EQ(Body().Health.Get(), 100.0f);
    EXPECT_EQ(Body().Radiation.Get(), 0.0f);
}

TEST_F(PlayerBodyTest, ARestartBringsANewPlayerInsteadOfARespawn) {
    Load(R"("components": {"PlayerDeath": {"m_Camera": "Player/Root/Look/Camera", "m_RestartSceneOnRespawn": true,
        "m_HeadCollider": "Player/Root/Look/Head", "m_HeadRigidbody": "Player/Root/Look/Head"}})");
    const Ref<Player> first = Body();
    first->Respawn.AddListener([] { ADD_FAILURE() << "respawned in place"; });
    first->Health.Set(0.0f);
    RunSeconds(6.0f);
    // The restart destroys the old player, so the Ref turns empty while Body() finds its
    // successor.
    EXPECT_FALSE(first);
    EXPECT_EQ(Body().Health.Get(), 100.0f);
}

TEST_F(PlayerBodyTest, SlidesOnlyDownASteepSlope) {
    // Each angle gets a fresh scene. There is no input, so moving more than a metre along z during
    // the second in Load can only come from sliding.
    for (const auto& [degrees, slides] : {std::pair{30, false}, std::pair{40, true}}) {
        Load(R"("position": [0, 10.5, 0], "components": {"PlayerMovement": {"m_EnableSliding": true}})",
             fmt::format(R"({{"name": "Slope", "position": [0, 10, 0], "rotation": [{}, 0, 0],
                 "components": {{"BoxCollider": {{"Size": [4, 0.1, 30]}}}}}})",
                         degrees));
        EXPECT_EQ(Body().GetTransform().Position().z > 1.0f, slides) << degrees;
    }
}

TEST_F(PlayerBodyTest, ACeilingJustAboveACrouchKeepsThePlayerDown) {
    // The beam's underside is at 1.15 - 0.05 = 1.1. It starts inactive so that the player can
    // crouch first.
    Load(R"("tag": "Player")", R"({"name": "Beam", "position": [0, 1.15, 0], "active": false,
        "components": {"BoxCollider": {"Size": [2, 0.1, 2]}}})");
    ASSERT_TRUE(Body().Crouch.TryStart());
    // Standing up straight after crouching is refused even without the beam. The later wait of
    // half a second rules that pause out, so the second refusal is due to the beam alone.
    EXPECT_FALSE(Body().Crouch.TryStop());
    At("Beam").SetActive(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(Body().Crouch.TryStop());
    At("Beam").SetActive(false);
    EXPECT_TRUE(Body().Crouch.TryStop());
}

TEST_F(PlayerBodyTest, ZeroesInTimeAndDataMakeNoNaN) {
    // The scale is zero while Load runs, so the body goes through its first frames with no time
    // passing, where a division by the time step would yield NaN.
    Time::SetScale(0.0f);
    Load(R"("components": {"PlayerMovement": {"m_StepLength": 0}})");
    Time::SetScale(1.0f);
    Body().MoveInput.Set({0.0f, 1.0f});
    Body().LookInput.Set({NAN, 1.0f});
    ShakeManager::ShakeEvent().Send({.Position = Body().GetTransform().Position(), .Scale = 1.0f});
    View().DoShake({.PositionAmplitude = Vector3(1.0f), .Duration = 0.0f});
    RunSeconds(0.5f);
    EXPECT_TRUE(IsFinite(Body().MoveCycle.Get()));
    // One NaN component discards the whole look input, so the valid 1.0 beside it has no effect
    // either.
    EXPECT_EQ(Look().LookAngles(), Vector2());
    EXPECT_EQ(Audio::MasterVolume(), 1.0f);
}

TEST_F(PlayerBodyTest, TheViewKeepsAnUpwardStartAndTakesATurnFromOutside) {
    Load(R"("overrides": {"Root/Look": {"rotation": [350, 0, 0]}})");
    // Euler angles come back as 0 to 360, so 350 has to be read as -10. Otherwise the pitch limit
    // would throw the view to its far end.
    EXPECT_NEAR(Look().LookAngles().x, -10.0f, 0.01f);

    // A yaw set on the transform must be adopted, not overwritten by the stored look angle, and
    // must not be reported as look movement.
    Body().GetTransform().SetEulerAngles({0.0f, 120.0f, 0.0f});
    RunFrames();
    EXPECT_NEAR(Body().GetTransform().EulerAngles().y, 120.0f, 0.01f);
    EXPECT_EQ(Look().LastMovement(), Vector2());
}

TEST_F(PlayerBodyTest, RecoilWaitsForALockedViewAndStopsAtTheLimit) {
    Load();
    Body().ViewLocked.Set(true);
    // The recoil is kept while the view is locked and applied on the first frame after. Pitch then
    // stops at -80 instead of -200, while the yaw of 30 passes whole.
    Look().MoveCamera(-200.0f, 30.0f);
    RunFrames();
    EXPECT_EQ(Body().GetTransform().EulerAngles().y, 0.0f);
    Body().ViewLocked.Set(false);
    RunFrames();
    EXPECT_EQ(Look().LookAngles(), Vector2(-80.0f, 30.0f));
}

TEST_F(PlayerBodyTest, TheHeadBobsGentlyAndACameraForceMutesIt) {
    Load();
    Body().MoveInput.Set({0.0f, 1.0f});
    const float walking = WidestSway(3.0f);
    EXPECT_THAT(walking, testing::AllOf(testing::Gt(0.01f), testing::Lt(0.04f)));

    // Even an empty force mutes the bob. After 0.6 seconds it is below a tenth of its width, and
    // within the next seconds it comes back.
    View().AddPositionForce({});
    RunSeconds(0.6f);
    EXPECT_LT(WidestSway(0.3f), walking / 10.0f);
    EXPECT_GT(WidestSway(2.0f), walking / 2.0f);
}

TEST_F(PlayerBodyTest, OnlyAHardHitOrANearExplosionMovesTheCamera) {
    Load();
    Body().ChangeHealth.Try({.Delta = -8.0f});
    // The explosion is as far away as its radius, where its strength has dropped to nothing.
    ShakeManager::ShakeEvent().Send({.Position = {0.0f, 0.0f, 10.0f}, .Radius = 10.0f, .Scale = 1.0f});
    EXPECT_LT(WidestSway(0.5f), 0.001f);

    Body().ChangeHealth.Try({.Delta = -30.0f});
    EXPECT_GT(WidestSway(2.0f), 0.03f);

    ShakeManager::ShakeEvent().Send({.Radius = 10.0f, .Scale = 1.0f});
    // The volume falls to half inside Send, before any frame runs, and has climbed back to 0.8 two
    // seconds later.
    EXPECT_NEAR(Audio::MasterVolume(), 0.5f, 0.001f);
    EXPECT_GT(WidestSway(2.0f), 0.01f);
    EXPECT_NEAR(Audio::MasterVolume(), 0.8f, 0.01f);
    EXPECT_LT(WidestSway(0.5f), 0.001f);
}

TEST_F(PlayerBodyTest, TheAimBlurLeavesTheSharedProfileAlone) {
    Load();
    const PostProcessingVolume& volume = At<PostProcessingVolume>("PostProcessing");
    PostProcessingManager::Instance()->EnableAimBlur(true);
    EXPECT_TRUE(volume.Profile->DepthOfField->Active);
    PostProcessingManager::Instance()->DestroyNow();
    // Once the manager is gone, the volume must show a profile without blur, or the effect would
    // carry over to the next user of that profile.
    EXPECT_FALSE(volume.Profile->DepthOfField->Active);
}

}  // namespace
}  // namespace hg

/*
 * Checks what a shot and a reload show: tracers, flashes and casings out of pools, the cartridges
 * seen in the gun, the slide and the revolver's cylinder. `GunEffectsTest` counts tagged objects
 * and follows their directions and speeds, while `CorrectorTest` puts cartridges on the rig's
 * bones and reads their state as a string. Both write their data files before calling `Load`,
 * because the gun it builds names them as its template. The checks sit closely around the delays
 * given in that data, so a delay and the waits that test it have to change together.
 */
#include "ArmedPlayerTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Objects.h"
#include "framework/core/behaviours/LightEffect.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/core/extensions/Extensions.h"
#include "framework/core/pooling/PoolableObject.h"
#include "framework/equipment/effects/CartridgeObject.h"
#include "framework/equipment/effects/EquipmentCorrector.h"
#include "framework/equipment/effects/GunVisualEffects.h"
#include "framework/equipment/effects/RevolverCyllinderCorrector.h"

namespace hg {
namespace {

/// Effects that are plain tagged objects, so that a test can find those that are out of their pools.
constexpr std::string_view EffectsGun = R"({"template": "test/plain_gun.json", "components": {"GunVisualEffects": {
    "m_ParticleEffects": {"MuzzleFlash": "test/flash.json", "Tracer": "test/tracer.json"},
    "m_CasingEjection": {"Casing": "test/casing.json", "SpawnVelocity": [2, 0, 0]}}}})";

class GunEffectsTest : public ArmedPlayerTest {
protected:
    // Has to run before `Load`, which is then given `test/effects_gun.json` as the template.
    void WriteEffects() const {
        WriteData("test/flash.json", R"({"tag": "Flash"})");
        WriteData("test/tracer.json", R"({"tag": "Tracer"})");
        WriteData("test/casing.json", R"({"tag": "Casing", "layer": "Debris", "components": {
            "RigidBody": {"Mass": 0.01, "UsesGravity": false}, "SphereCollider": {"Radius": 0.01}}})");
        WriteData("test/effects_gun.json", EffectsGun);
    }

    static constexpr std::string_view Pools = R"({"name": "Pools", "components": {"PoolingManager": {}}})";

    // Effects that lie in their pools are not found by their tag, so this counts just those in
    // use.
    static std::size_t Out(std::string_view tag) { return Find::AllWithTag(tag).size(); }
};

TEST_F(GunEffectsTest, EmptyingARifleMagazineCreatesNoObjectAfterThePoolsAreMade) {
    Load(R"("m_Ammo": {"Settings": {"AmmoItem": "Round"}})", Pools, "templates/equipment/rifle.json");
    Arm(30, 30, FireMode::FullAuto);
    ASSERT_EQ(Magazine(), 30);
    // Taken once the gun is up and the pools are filled. The count includes pooled objects, in use
    // or not, so it stays the same as long as they are reused and nothing is created or destroyed.
    const std::size_t objects = Objects::Count();

    // A use is tried every frame and the gun itself refuses those that come too soon. The limit of
    // 5 s keeps a gun that does not fire from hanging the test.
    for (const float end = Time::Now() + 5.0f; Time::Now() < end && Magazine() > 0; RunFrames())
        ThePlayer().UseContinuously.Try();
    ASSERT_EQ(Magazine(), 0);
    RunSeconds(0.1f);
    // Thirty shots with a tracer and a casing each make 60 objects. The short wait before this
    // lets the last casing come out.
    EXPECT_GE(Find::All<PoolableObject>().size(), 60u) << "the tracers and casings of the shots are out";

    // The automatic reload throws out the magazine as well.
    RunSeconds(3.5f);
    EXPECT_EQ(Magazine(), 30);
    EXPECT_EQ(Objects::Count(), objects);
}

TEST_F(GunEffectsTest, TracersFlyAtWhatTheRayHitOrOnAlongAMiss) {
    WriteEffects();
    // The player faces +X, so that a tracer turned towards the world's origin would point back and down.
    Load(R"("m_Shooting": {"RayCount": 3, "SpreadOverTime": [[0, 0]]})",
         std::string(Pools) +
             R"(, {"name": "Wall", "position": [10.5, 1.65, 0], "components": {"BoxCollider": {"Size": [1, 4, 4]}}})",
         "test/effects_gun.json");
    ThePlayer().GetTransform().SetEulerAngles({0, 90, 0});
    Arm(10, 0);
    const Vector3 eye = ThePlayer().GetCamera()->GetTransform().Position();
    std::vector<std::optional<Hit>> rays;
    // The listener belongs to the gun found here, so the same gun has to stay in the hands for
    // both cases.
    TheGun().WeaponShoot.AddListener([&](const std::optional<Hit>& hit) { rays.push_back(hit); });

    struct Case {
        const char* Name;
        float Yaw;
        bool Hits;
    };
    // The wall reaches 2 m to either side at a distance of 10 m, about 11 degrees, so turning by
    // 60 degrees misses it for certain.
    for (const Case& each : {Case{"hit", 0, true}, Case{"miss", -60, false}}) {
        SCOPED_TRACE(each.Name);
        ThePlayer().GetTransform().SetEulerAngles({0, 90 + each.Yaw, 0});
        RunSeconds(0.5f);
        const Vector3 aim = ThePlayer().GetCamera()->GetTransform().Forward();
        rays.clear();
        ASSERT_TRUE(ThePlayer().UseOnce.Try());
        ASSERT_EQ(rays.size(), 3u);
        EXPECT_EQ(rays.front().has_value(), each.Hits);

        const std::vector<Ref<SceneObject>> tracers = Find::AllWithTag("Tracer");
        ASSERT_GE(tracers.size(), 3u);
        const Vector3 heading = tracers.back()->GetTransform().Forward();
        // A hit is compared with the line from the eye to the point that was hit, and a miss with
        // the direction of the camera. A dot product above 0.9999 allows less than one degree
        // between the two.
        const Vector3 expected = each.Hits ? Normalized(rays.front()->Point - eye) : aim;
        EXPECT_GT(Dot(heading, expected), 0.9999f) << heading.x << " " << heading.y << " " << heading.z;
        // Tracers return to their pool after three seconds, so the next case finds only its own.
        RunSeconds(3.5f);
    }
}

TEST_F(GunEffectsTest, OneShotOfManyRaysGivesATracerEachButOneFlashLightAndCasing) {
    WriteEffects();
    Load(R"("m_Shooting": {"RayCount": 8})", Pools, "test/effects_gun.json");
    Arm(10, 0);
    // The player faces +z, so this is a run straight ahead. The casing must have it on top of its
    // own 2 m/s to the right.
    ThePlayer().Velocity.Set({0, 0, 5});

    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    RunFrames(3);
    EXPECT_EQ(Out("Tracer"), 8u);
    EXPECT_EQ(Out("Flash"), 1u);
    EXPECT_TRUE(Find::First<LightEffect>()->IsPlaying());
    ASSERT_EQ(Out("Casing"), 1u);

    // Thrown out to the right, and on with the running player.
    const Vector3 velocity = Find::WithTag("Casing")->Get<RigidBody>()->Velocity();
    EXPECT_GE(velocity.x, 1.5f);
    EXPECT_LE(velocity.x, 2.3f);
    EXPECT_NEAR(velocity.z, 5.0f, 0.35f);

    // The flash goes back to its pool after a second, the tracers after three.
    RunSeconds(1.5f);
    EXPECT_EQ(Out("Flash"), 0u);
    EXPECT_EQ(Out("Tracer"), 8u);
    // 3.5 s after the shot in all, past the tracers' three seconds.
    RunSeconds(2.0f);
    EXPECT_EQ(Out("Tracer"), 0u);
}

/// A gun of six cartridges on the rig's bullet bones, each with a bullet and a spent case of its own.
class CorrectorTest : public ArmedPlayerTest {
protected:
    // `corrector` is the inside of the component's JSON object and `type` the component's name. A
    // test that passes its own `gunFields` loses the magazine of 6 and, unless it sets a size,
    // gets the plain gun's 10.
    void LoadCorrected(std::string_view corrector, std::string_view type = "EquipmentCorrector",
                       std::string_view gunFields = R"("m_Ammo": {"Settings": {"MagazineSize": 6}})") {
        WriteData("test/cartridge.json", R"({"tag": "Cartridge",
            "components": {"CartridgeObject": {"m_Bullet": "./Bullet", "m_NewCartridgeMesh": "./Spent"},
                           "MeshRenderer": {}},
            "children": [{"name": "Bullet"}, {"name": "Spent"}]})");
        WriteData(
            "test/corrected_gun.json",
            fmt::format(R"({{"template": "test/plain_gun.json", "components": {{"{}": {{{}}}}}}})", type, corrector));
        Load(gunFields, "", "test/corrected_gun.json");
    }

    static std::vector<Ref<CartridgeObject>> Cartridges() {
        std::vector<Ref<CartridgeObject>> cartridges;
        // The list follows the order of the bones, which is the order in which the cartridges
        // change. Bones without a cartridge are left out, so a position in the list matches its
        // bone only while none is missing.
        for (const Ref<Transform>& bone : Handler().EquipSettings().BulletBones) {
            if (bone && bone->ChildCount() > 0)
                cartridges.push_back(bone->Child(0).Object().Get<CartridgeObject>());
        }
        return cartridges;
    }

    /// One letter a cartridge: L loaded, S spent case, B without its bullet, - hidden.
    static std::string Shown() {
        std::string shown;
        for (const Ref<CartridgeObject>& cartridge : Cartridges()) {
            const Transform& transform = cartridge->GetTransform();
            // The order of the checks matters: a hidden cartridge is shown as hidden whatever its
            // children are, and a spent case counts as spent even if its bullet is off as well.
            if (!cartridge->Object().IsActiveSelf())
                shown += '-';
            else if (transform.Find("Spent")->Object().IsActiveSelf())
                shown += 'S';
            else if (!transform.Find("Bullet")->Object().IsActiveSelf())
                shown += 'B';
            else
                shown += 'L';
        }
        return shown;
    }

    void Fire(int shots) {
        for (int shot = 0; shot < shots; ++shot) {
            ASSERT_TRUE(ThePlayer().UseOnce.Try());
            // Long enough for the next single use to be accepted and for a change delayed by 0.2 s
            // to be finished. A failed assertion here leaves only this helper; the calling test
            // goes on.
            RunSeconds(0.25f);
        }
    }
};

constexpr std::string_view SixCartridges = R"("Cartridge": "test/cartridge.json",
    "BulletOffsets": [[0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0.01, 0, 0]])";

TEST_F(CorrectorTest, EachShotTurnsTheNextCartridgeIntoASpentCaseAfterTheDelay) {
    LoadCorrected(fmt::format(R"("m_CartridgeCorrector": {{{}, "ChangeCartridgeWhileFiring": true,
                                  "ChangeCartridgeDelay": 0.2}})",
                              SixCartridges));
    Arm(6, 6);
    ASSERT_EQ(Shown(), "LLLLLL");
    // The sixth offset alone is not zero, which shows that each cartridge gets the offset of its
    // own place.
    EXPECT_NEAR(Cartridges()[5]->GetTransform().LocalPosition().x, 0.01f, 1e-5f);

    Fire(2);
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // The third shot is 0.1 s old, so its cartridge still looks loaded; at 0.25 s the delay of 0.2
    // s is over and it has turned.
    RunSeconds(0.1f);
    EXPECT_EQ(Shown(), "SSLLLL");
    RunSeconds(0.15f);
    EXPECT_EQ(Shown(), "SSSLLL");

    // Cartridges picked up with a full magazine change nothing.
    ThePlayer().Reload.TryStart();
    RunSeconds(2.5f);
    ASSERT_EQ(Magazine(), 6);
    const std::string loaded = Shown();
    TheInventory().AddItem("Round", 5, ItemContainerFlags::AmmoPouch);
    RunSeconds(0.5f);
    EXPECT_EQ(Shown(), loaded);
}

TEST_F(CorrectorTest, AMagazineLargerThanTheCartridgesMadeTouchesOnlyThoseThatExist) {
    LoadCorrected(fmt::format(R"("m_CartridgeCorrector": {{{}, "ChangeCartridgeWhileFiring": true,
                                  "CartridgeChangeMethod": "DisableBulletMesh"}})",
                              SixCartridges),
                  "EquipmentCorrector", R"("m_Ammo": {"Settings": {"MagazineSize": 10}})");
    // Ten cartridges in the magazine but six on the bones: shots seven to nine have nothing to
    // change and must pass without an error.
    Arm(10, 0);
    Fire(9);
    EXPECT_EQ(Magazine(), 1);
    EXPECT_EQ(Shown(), "BBBBBB");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CorrectorTest, AMixedReloadShortOfCartridgesHidesTheEmptyPlacesAndBringsBackWhatTheReserveHolds) {
    LoadCorrected(fmt::format(R"("m_CartridgeCorrector": {{{}, "CartridgeChangeMethod": "Mixed"}})", SixCartridges));
    Arm(6, 2);
    Fire(6);
    ASSERT_EQ(Magazine(), 0);
    // The empty gun may have started to reload by itself, in which case another start would be
    // refused.
    ASSERT_TRUE(ThePlayer().Reload.Active() || ThePlayer().Reload.TryStart());
    const float start = ThePlayer().Reload.StartTime();

    // Waits are counted from the start of the reload, not from now, so the time that `Fire` took
    // does not shift the checks.
    RunSeconds(start + 0.55f - Time::Now());
    EXPECT_EQ(Shown(), "LLLLLL");
    RunSeconds(0.1f);
    // All six places are empty after six shots, so all are hidden between 0.55 and 0.65 s. Around
    // 1 s only two come back, as the reserve holds no more.
    EXPECT_EQ(Shown(), "------");
    RunSeconds(0.3f);
    EXPECT_EQ(Shown(), "------");
    RunSeconds(0.1f);
    EXPECT_EQ(Shown(), "LL----");
}

TEST_F(CorrectorTest, AReloadClearsTheSpentPlacesAndFillsThemASecondLater) {
    LoadCorrected(fmt::format(R"("m_CartridgeCorrector": {{{}, "CartridgeChangeMethod": "DisableWholeCartridge"}})",
                              SixCartridges));
    Arm(6, 6);
    Fire(4);
    ASSERT_EQ(Magazine(), 2);
    EXPECT_EQ(Shown(), "LLLLLL") << "only a gun that changes them while firing shows spent cartridges";
    ASSERT_TRUE(ThePlayer().Reload.TryStart());
    const float start = ThePlayer().Reload.StartTime();

    RunSeconds(start + 0.45f - Time::Now());
    EXPECT_EQ(Shown(), "LLLLLL");
    RunSeconds(0.1f);
    // Four shots emptied the first four places, and these are cleared about 0.5 s into the reload.
    // The two cartridges left in the magazine stay visible throughout.
    EXPECT_EQ(Shown(), "----LL");
    RunSeconds(0.9f);
    EXPECT_EQ(Shown(), "----LL");
    RunSeconds(0.1f);
    // A second after the clearing, at about 1.5 s, the four places fill again; the reserve of six
    // is enough for them.
    EXPECT_EQ(Shown(), "LLLLLL");
}

TEST_F(CorrectorTest, TheSlideStaysBackAfterTheLastShotUnlessAReloadBeginsFirst) {
    const std::string_view slide = R"("m_CartridgeCorrector": {"ChangeCartridgeWhileFiring": true},
        "m_MovingPartsCorrector": {"MovingParts": [{"BoneName": "Slide", "EmptyPosition": [0, 0, -0.034]}]})";
    LoadCorrected(slide, "EquipmentCorrector", R"("fireMode": {"FireDuration": 0.02},
                  "m_ReloadSettings": {"ReloadDuration": 1})");
    // The slide belongs to the arms' rig and not to the gun, so it can be looked up once and used
    // for both cases.
    const Ref<Transform> bone = Extensions::FindDeepChild(*Handler().EquipSettings().Armature, "Slide");

    struct Case {
        const char* Name;
        int Reserve;
        bool ReloadAtOnce;
        bool Empty;
    };
    // Without a reserve no reload can begin, and the slide stays back. With three in reserve, a
    // reload started 0.05 s after the shot comes before the gun counts as empty.
    for (const Case& each : {Case{"no reload", 0, false, true}, Case{"quick reload", 3, true, false}}) {
        SCOPED_TRACE(each.Name);
        Arm(1, each.Reserve);
        // Looked up in each round, because the first case takes its gun away and `Arm` brings a
        // new one.
        EquipmentCorrector& corrector = *Find::First<EquipmentCorrector>();
        ASSERT_TRUE(ThePlayer().UseOnce.Try());
        RunSeconds(0.05f);
        EXPECT_FALSE(corrector.WeaponIsEmpty());
        if (each.ReloadAtOnce)
            ASSERT_TRUE(ThePlayer().Reload.TryStart());
        RunSeconds(0.1f);
        EXPECT_EQ(corrector.WeaponIsEmpty(), each.Empty);
        if (!each.Empty)
            continue;

        // On top of whatever the clip does to the slide.
        const float back = bone->LocalPosition().z;
        // With the corrector off, the next frame shows the slide as the clip alone places it. The
        // difference is what the corrector had added, and the tolerance covers the clip's own
        // movement in that frame.
        corrector.SetEnabled(false);
        RunFrames();
        EXPECT_NEAR(back - bone->LocalPosition().z, -0.034f, 0.003f);
        corrector.SetEnabled(true);
        // Puts the gun away and waits, so that the next case arms the player from empty hands.
        Holster()[0].SetItem(nullptr);
        RunSeconds(1.0f);
    }
}

TEST_F(CorrectorTest, ARevolverTurnsItsCylinderOneChamberAShotAndBackOnReloading) {
    LoadCorrected(R"("m_CyllinderCorrector": {"CyllinderBoneName": "Slide", "RotationPerShot": [0, 0, 60],
                     "RotationDelay": 0.1, "RotationSpeed": 12, "ReloadResetCyllinderDelay": 0.3})",
                  "RevolverCyllinderCorrector");
    Arm(6, 6);
    const RevolverCyllinderCorrector& revolver = *Find::First<RevolverCyllinderCorrector>();

    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // The delay is 0.1 s, so nothing has turned at 0.05 s, while at 0.15 s the cylinder is
    // somewhere between 0 and 60 degrees.
    RunSeconds(0.05f);
    EXPECT_EQ(revolver.CyllinderRotation().z, 0.0f);
    RunSeconds(0.1f);
    const float turning = revolver.CyllinderRotation().z;
    EXPECT_GT(turning, 0.0f);
    EXPECT_LT(turning, 60.0f);
    RunSeconds(1.5f);
    EXPECT_NEAR(revolver.CyllinderRotation().z, 60.0f, 0.01f);
    Fire(1);
    RunSeconds(1.5f);
    // Each shot adds 60 degrees to the angle reached before, so the second one ends at 120.
    EXPECT_NEAR(revolver.CyllinderRotation().z, 120.0f, 0.01f);

    ASSERT_TRUE(ThePlayer().Reload.TryStart());
    RunSeconds(0.2f);
    EXPECT_NEAR(revolver.CyllinderRotation().z, 120.0f, 0.01f);
    RunSeconds(0.2f);
    // The reset comes 0.3 s into the reload. At 0.2 s the cylinder still stands at 120, and at 0.4
    // s it is at exactly zero, with no slow turn back left to finish.
    EXPECT_EQ(revolver.CyllinderRotation(), Vector3(0.0f));
}

}  // namespace
}  // namespace hg

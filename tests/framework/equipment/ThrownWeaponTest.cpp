/*
 * Plays grenade throws and crossbow shots through a complete player, from the pull of the trigger
 * to the damage done at the far end. Load writes the weapons, projectiles, item databases and
 * scene as data files and then loads them; Arm puts one item into the holster and waits until it
 * is in the hands, so it has to follow Load. The tests then step time to just before and just
 * after an expected moment, which pins down delays without needing exact frames. Damage is read
 * from Target, which records it, or from a tryer set on a LivingEntity.
 */
#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Templates.h"
#include "framework/core/damage/Explosive.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/control/EquipmentManager.h"
#include "framework/equipment/thrown/LauncherWeapon.h"
#include "framework/equipment/thrown/ShaftedProjectile.h"
#include "framework/equipment/thrown/ThrowingWeapon.h"
#include "framework/items/FPItemDatabase.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "framework/items/ItemPickup.h"
#include "support/GameTest.h"
#include "support/Near.h"
#include "support/PlayerObject.h"

namespace hg {
namespace {

/// A damageable thing that keeps what it was dealt.
class Target final : public Component, public IDamageable {
public:
    // Hits pile up here for as long as the component lives, so a test that strikes more than once
    // must clear the list to count each hit alone.
    void TakeDamage(const HealthEventData& data) override { Damages.push_back(data); }
    Ref<LivingEntity> GetEntity() const override { return nullptr; }

    std::vector<HealthEventData> Damages;
};

/// The real rig on a player without controls, whose eye is 1.65 m up and looks along +Z, with a grenade and a crossbow.
class ThrownWeaponTest : public GameTest {
protected:
    using Item = std::shared_ptr<SaveableItem>;

    // Registered by type before any scene is loaded, because the scene data names the component as
    // "Target".
    ThrownWeaponTest() { ComponentTypes::Register<Target>(); }

    /// `grenade` and `crossbow` are fields laid over the two weapons.
    void Load(std::string_view grenade, std::string_view crossbow, std::string_view moreObjects) {
        // The fuse is 0.5 s, and the blast waits as an inactive child that the Explosive refers to
        // by path. A grenade that leaves the hand at 1.0 s thus goes off at about 1.5 s.
        WriteData("test/grenade_thrown.json", R"({"components": {
            "SphereCollider": {"Radius": 0.05}, "RigidBody": {"Mass": 0.4},
            "Explosive": {"m_DetonationDelay": 0.5, "m_Explosion": "./Blast"}},
            "children": [{"name": "Blast", "active": false, "components": {"Explosion": {"m_Radius": 4}}}]})");
        // Both throws play the same clip, each scaled by its own speed parameter, so a difference
        // in timing between them comes from the throw settings and not from the animation.
        WriteData("test/throw.json", R"({"type": "AnimatorGraph", "Model": "models/arms/plain.glb",
            "Parameters": {"Idle Index": 1, "Wield Speed": 1, "Unwield Speed": 1, "Long Throw Speed": 1, "Short Throw Speed": 1,
                           "Unwield": "trigger", "Long Throw": "trigger", "Short Throw": "trigger"},
            "States": {"Idle": {"Clip": "Idle", "Loop": true}, "Wield": {"Clip": "Wield", "Then": "Idle"},
                       "Unwield": {"Clip": "Unwield", "SpeedBy": "Unwield Speed"},
                       "LongThrow": {"Clip": "Unwield", "SpeedBy": "Long Throw Speed"},
                       "ShortThrow": {"Clip": "Unwield", "SpeedBy": "Short Throw Speed"}},
            "AnyState": [{"To": "Unwield", "When": "Unwield"}, {"To": "LongThrow", "When": "Long Throw"},
                         {"To": "ShortThrow", "When": "Short Throw"}]})");
        // Doubled braces come out of fmt::format as single ones. The extra fields land beside
        // m_ThrowingWeaponSettings, inside ThrowingWeapon, so they must name fields of that
        // component.
        WriteData("test/grenade.json", fmt::format(R"({{"components": {{
            "EquipmentAnimation": {{"m_Clips": {{"m_Controller": "test/throw.json"}}}}, "ThrowingWeapon": {{
            "m_ThrowingWeaponSettings": {{"Projectile": "test/grenade_thrown.json"}}{}}}}}}})",
                                                   More(grenade)));
        // Without gravity or drag the bolt flies straight and keeps its launch speed, so the
        // damage that depends on speed can be known beforehand.
        WriteData("test/bolt.json", R"({"template": "templates/pickups/pickup.json", "components": {
            "BoxCollider": {"Size": [0.02, 0.02, 0.4]}, "RigidBody": {"UsesGravity": false, "Drag": 0},
            "ItemPickup": {"m_Item": "Bolt"},
            "ShaftedProjectile": {"m_Mask": ["Default"], "m_AllowSticking": true, "m_Pickup": ".",
                                  "m_PlayTwangAnimation": true, "m_TwangSettings": {"MovementPivot": [0, 0, -0.3]}}}})");
        WriteData("test/crossbow.json", fmt::format(R"({{"components": {{"LauncherWeapon": {{
            "m_Ammo": {{"NeedAmmoToUse": true, "Settings": {{"AmmoItem": "Bolt", "MagazineSize": 1, "StorageSize": 10}}}},
            "m_Launcher": {{"ProjectileSpread": 0}}{}}},
            "EquipmentAnimation": {{"m_Clips": {{"m_Controller": "animation/arms.json"}}}}}}}})",
                                                    More(crossbow)));
        WriteData("test/dropped.json", R"({"components": {"RigidBody": {}, "SphereCollider": {"Radius": 0.1}}})");
        // Only the crossbow has an Ammo property, and it is this property that Arm fills. The
        // names here must match those in hands.json, which tie an item to what is held for it.
        WriteData("test/items.json", R"({"type": "ItemDatabase", "m_Categories": [
            {"m_Name": "Handgun", "m_Items": [
                {"m_Name": "Grenade", "m_WorldObject": "test/dropped.json"},
                {"m_Name": "Crossbow", "m_WorldObject": "test/dropped.json", "m_Properties": [{"m_Name": "Ammo"}]}]},
            {"m_Name": "Other", "m_Items": [{"m_Name": "Bolt", "m_StackSize": 10}]}]})");
        WriteData("test/hands.json", R"({"type": "FPItemDatabase",
            "m_FPUnarmed": {"m_FPItemData": "templates/equipment/unarmed.json"},
            "m_FPItems": [{"m_Name": "Grenade", "m_FPItemData": "test/grenade.json"},
                          {"m_Name": "Crossbow", "m_FPItemData": "test/crossbow.json"}]})");
        Resources::Load<ItemDatabase>("test/items.json");
        Resources::Load<FPItemDatabase>("test/hands.json");

        // The ground is 1 m thick with its centre at -0.5, so its top lies at height 0. The scene
        // text is a list of objects, and More puts the comma before any that a test adds.
        LoadScene(std::string(R"(
            {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [60, 1, 60]}}},)") +
                  PlayerObject(R"(
                "Inventory": {"m_InitialContainers": [{"m_Name": "Holster", "m_Flag": ["Hotbar"], "m_Size": 4},
                                                      {"m_Name": "Pouch", "m_Flag": ["AmmoPouch"], "m_Size": 2}]})") +
                  More(moreObjects));
        RunFrames();
    }

    /// Puts the item into the first slot, and waits until it is ready.
    Item Arm(std::string_view name, int cartridges = 0) {
        const Item item = std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData(name));
        // A grenade has no such property, so `cartridges` has no effect on it. The count is set
        // before the item enters the slot, so that the weapon is taken up with it already in
        // place.
        if (const Ref<ItemProperty::Value> ammo = item->GetProperty("Ammo"))
            ammo->SetValue({static_cast<float>(cartridges), 0.0f});
        Holster()[0].SetItem(item);
        RunSeconds(1.3f);
        return item;
    }

    /// Fields to go after others, with the comma between them when there are any.
    static std::string More(std::string_view fields) { return fields.empty() ? "" : ", " + std::string(fields); }

    static Player& ThePlayer() { return At<Player>("Player"); }
    static ItemContainer& Holster() { return *At<Inventory>("Player").GetContainerWithName("Holster"); }
    static EquipmentHandler& Handler() { return *Find::First<EquipmentHandler>(); }
    static bool ModelShown() { return Handler().ItemModelTransform().IsActiveSelf(); }

    static constexpr std::string_view Dummy = R"(
        {"name": "Dummy", "position": [0, 1, 6], "components": {"LivingEntity": {}, "SphereCollider": {"Radius": 0.3}}})";

    /// Its face is 7.5 m ahead.
    static constexpr std::string_view Wall = R"(
        {"name": "Wall", "position": [0, 1.5, 8], "components": {
            "BoxCollider": {"Size": [6, 3, 1]}, "RigidBody": {"Mass": 1000, "UsesGravity": false}, "Target": {}}})";
};

TEST_F(ThrownWeaponTest, EitherThrowHidesTheItemThenSendsItOffAndTakesItFromTheInventory) {
    // The short throw's animation speed of 2 halves both moments: 0.9 s becomes 0.45 and 1.0 s
    // becomes 0.5.
    const struct {
        bool Short;
        float HiddenAt;
        float SpawnedAt;
        float Speed;
    } throws[] = {{false, 0.9f, 1.0f, 15.0f}, {true, 0.45f, 0.5f, 5.0f}};

    Load(R"("m_ShortThrowSettings": {"ThrowVelocity": 5, "AnimThrowSpeed": 2})", "", Dummy);
    for (const auto& each : throws) {
        SCOPED_TRACE(each.Short ? "short" : "long");
        const Item grenade = Arm("Grenade");
        ThrowingWeapon& weapon = *Find::First<ThrowingWeapon>();
        ASSERT_TRUE(weapon.EnableAiming());
        ASSERT_TRUE(each.Short ? ThePlayer().Aim.TryStart() : ThePlayer().UseOnce.Try());
        EXPECT_TRUE(weapon.IsThrown());

        // Neither a second use nor an aim makes a second throw.
        EXPECT_FALSE(weapon.TryUseOnce(*Handler().GetEquipmentManager()->WorldCamera()));
        // This has no result to check; that it added no grenade shows below, where exactly one is
        // found.
        weapon.OnAimStart();

        // For the long throw the checks fall at 0.87 s, still shown, at 0.92 s, hidden but not yet
        // thrown, and at 1.02 s, thrown.
        RunSeconds(each.HiddenAt - 0.03f);
        EXPECT_TRUE(ModelShown());
        RunSeconds(0.05f);
        EXPECT_FALSE(ModelShown());
        EXPECT_TRUE(Find::All<Explosive>().empty());
        RunSeconds(each.SpawnedAt - each.HiddenAt);

        const std::vector<Ref<Explosive>> thrown = Find::All<Explosive>();
        ASSERT_EQ(thrown.size(), 1U);
        EXPECT_TRUE(thrown.front()->IsDetonating());
        EXPECT_NEAR(thrown.front()->Object().Get<RigidBody>()->Velocity().z, each.Speed, 0.5f);
        EXPECT_FALSE(Holster()[0].Item());
        EXPECT_FALSE(ThePlayer().EquippedItem.Get());
        // Longer than the 0.5 s fuse, so the grenade has gone off and the next throw starts with
        // none in the scene.
        RunSeconds(0.6f);
        EXPECT_TRUE(Find::All<Explosive>().empty());
    }
}

TEST_F(ThrownWeaponTest, PuttingAGrenadeAwayMidThrowKeepsItAndWhatIsTakenUpInstead) {
    Load("", "", "");
    const Item crossbow = std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData("Crossbow"));
    Holster()[1].SetItem(crossbow);
    const Item grenade = Arm("Grenade");
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // The throw is under way, but the item would be hidden only at 0.9 s and sent off at 1.0 s.
    // The checks after the switch lie beyond both moments, so a throw that still ran on would show
    // as a grenade in the scene or as an item missing from the holster.
    RunSeconds(0.7f);
    ASSERT_TRUE(ThePlayer().EquipItem.Try(crossbow, false));
    RunSeconds(0.5f);
    EXPECT_TRUE(Find::All<Explosive>().empty()) << "nothing is thrown once it is put away";
    RunSeconds(1.5f);
    EXPECT_EQ(Holster()[0].Item(), grenade);
    EXPECT_EQ(Holster()[1].Item(), crossbow);
    EXPECT_EQ(ThePlayer().EquippedItem.Get(), crossbow);
}

TEST_F(ThrownWeaponTest, AThrownGrenadeHurtsWhatStandsNearWhereItGoesOff) {
    Load("", "", Dummy);
    std::vector<float> changes;
    // Stands in for the entity's own handling of health changes and notes each one. Returning true
    // makes the attempt count as accepted.
    At<LivingEntity>("Dummy").ChangeHealth.SetTryer([&](const HealthEventData& data) {
        changes.push_back(data.Delta);
        return true;
    });
    Arm("Grenade");
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // Thrown at about 1.0 s with a fuse of 0.5 s, the grenade goes off near 1.5 s, between the
    // checks at 1.4 s and 1.6 s. At a speed of 15 it gets some 7.5 m in that time, which leaves
    // the dummy at 6 m within the blast radius of 4.
    RunSeconds(1.4f);
    EXPECT_TRUE(changes.empty());
    RunSeconds(0.2f);
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_LT(changes.front(), -10.0f);
}

TEST_F(ThrownWeaponTest, ABoltFliesAfterTheShotSticksWobblingAboutItsPivotAndCanBeTakenBack) {
    Load("", R"("m_Projectile": {"Projectile": "test/bolt.json", "LaunchSpeed": 10})", Wall);
    Arm("Crossbow", 1);
    LauncherWeapon& crossbow = *Find::First<LauncherWeapon>();
    std::vector<bool> shots;
    crossbow.WeaponShoot.AddListener([&](const std::optional<Hit>& hit) { shots.push_back(hit.has_value()); });

    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // The cartridge is spent at the pull itself, while the bolt appears only 0.25 to 0.35 s later.
    EXPECT_EQ(crossbow.CurrentAmmoInfo.Get().CurrentInMagazine, 0);
    RunSeconds(0.25f);
    EXPECT_TRUE(Find::All<ShaftedProjectile>().empty());
    RunSeconds(0.1f);
    // One shot is reported, and without a hit, since the bolt has yet to reach anything when the
    // event is raised.
    EXPECT_THAT(shots, testing::ElementsAre(false));
    const std::vector<Ref<ShaftedProjectile>> bolts = Find::All<ShaftedProjectile>();
    ASSERT_EQ(bolts.size(), 1U);
    ShaftedProjectile& bolt = *bolts.front();
    EXPECT_TRUE(bolt.IsLaunched());
    EXPECT_FALSE(bolt.Object().Get<ItemPickup>()->InteractionEnabled()) << "it cannot be taken in flight";

    RunSeconds(0.6f);
    ASSERT_TRUE(bolt.IsDone());
    const std::vector<HealthEventData>& damages = At<Target>("Wall").Damages;
    ASSERT_EQ(damages.size(), 1U);
    EXPECT_NEAR(damages.front().Delta, -50.0f, 0.5f) << "at a fifth of full speed";
    EXPECT_EQ(damages.front().DamageType, DamageType::Stab);
    EXPECT_EQ(damages.front().Source.Get(), &ThePlayer());
    // The wall has a body of its own without gravity, so the push of the bolt shows as a drift
    // along the flight.
    EXPECT_GT(At<RigidBody>("Wall").Velocity().z, 0.0f);

    // The bolt hangs from a pivot in the wall, which wobbles and comes to rest.
    const Ref<Transform> pivot = bolt.Pivot();
    ASSERT_TRUE(pivot);
    EXPECT_EQ(pivot->Object().Name(), "Shafted Projectile Pivot");
    EXPECT_EQ(bolt.GetTransform().Parent(), pivot);
    EXPECT_EQ(pivot->Parent().Get(), &At("Wall").GetTransform());
    RunSeconds(1.2f);
    // The wall's face is at 7.5 m, so the bolt rests with its centre about 0.2 m beyond it.
    EXPECT_NEAR(bolt.GetTransform().Position().z, 7.7f, 0.05f);
    EXPECT_TRUE(bolt.Object().Get<RigidBody>()->IsKinematic());
    EXPECT_TRUE(bolt.Object().Get<ItemPickup>()->InteractionEnabled());

    // The pivot is the bolt's parent, not its child, so destroying the bolt would not by itself
    // take the pivot along. The frame run next lets the destruction take effect before the
    // reference is tested.
    bolt.Object().Destroy();
    RunFrames();
    EXPECT_FALSE(pivot) << "the pivot goes with the bolt";
}

TEST_F(ThrownWeaponTest, OnlyAShotThatSpentACartridgeSendsABoltOff) {
    Load("", R"("m_Projectile": {"Projectile": "test/bolt.json"}, "fireMode": {"BurstLength": 3})", Wall);
    Arm("Crossbow", 1);
    LauncherWeapon& crossbow = *Find::First<LauncherWeapon>();
    // Set after Arm, because the weapon component is looked up once the crossbow is in the hands.
    crossbow.SetSelectedFireMode(static_cast<int>(FireMode::Burst));

    // The burst goes on after its one cartridge, and its later shots are empty.
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // Long enough for three shots and the delay before a bolt appears. A bolt that has struck
    // stays in the scene, so the count covers all that were sent off since the start.
    RunSeconds(1.0f);
    EXPECT_EQ(Find::All<ShaftedProjectile>().size(), 1U);
    EXPECT_FALSE(ThePlayer().UseOnce.Try());
    RunSeconds(1.0f);
    EXPECT_EQ(Find::All<ShaftedProjectile>().size(), 1U);
}

TEST_F(ThrownWeaponTest, ABoltHurtsByItsSpeed) {
    // At 40 the curve lies between its keys, and its flat tangents keep it above the straight line (87.5).
    const struct {
        // Beyond the key at 50 the damage stays at 100. Between the keys at 10 (50) and 50 (100),
        // a speed of 40 is three quarters of the way; with flat tangents 0.75 becomes 0.84375, and
        // 50 + 50 * 0.84375 gives 92.19.
        float Speed;
        float Damage;
    } cases[] = {{60.0f, 100.0f}, {50.0f, 100.0f}, {40.0f, 92.19f}, {10.0f, 50.0f}, {0.0f, 0.0f}};

    WriteData("test/plain_bolt.json", R"({"components": {"BoxCollider": {}, "RigidBody": {"UsesGravity": false},
        "ShaftedProjectile": {"m_Mask": ["Default"]}}})");
    Load("", "", Wall);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Speed);
        const Ref<ShaftedProjectile> bolt =
            Objects::Copy(Templates::Load("test/plain_bolt.json"), {.Position = Vector3{0, 1.5f, 6.5f}})
                ->Get<ShaftedProjectile>();
        bolt->Object().Get<RigidBody>()->SetVelocity({0, 0, each.Speed});
        bolt->Launch(nullptr);
        // Called by hand with no frame run in between, so the bolt still has exactly the speed set
        // above. It stands at 6.5 m, 1 m short of the wall's face.
        bolt->CheckForSurfaces(bolt->GetTransform().Position(), Axis::Forward);
        std::vector<HealthEventData>& damages = At<Target>("Wall").Damages;
        ASSERT_EQ(damages.size(), 1U);
        EXPECT_NEAR(-damages.front().Delta, each.Damage, 0.01f);
        damages.clear();
        // Gone at once, since no frame runs in this loop and a bolt left over would stand where
        // the next one is placed.
        bolt->Object().DestroyNow();
    }
}

TEST_F(ThrownWeaponTest, ATargetRightAheadIsStruckAtTheLaunchAndMistakesAreLogged) {
    Load(
        "", R"("m_Projectile": {"Projectile": "test/bolt.json", "LaunchSpeed": 10})",
        R"({"name": "Wall", "position": [0, 1.5, 1.5], "components": {"BoxCollider": {"Size": [6, 3, 1]}, "Target": {}}})");
    Arm("Crossbow", 1);
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // This wall's face is only 1 m ahead. A bolt at speed 10 needs 0.1 s for each metre and
    // appears no sooner than 0.25 s after the pull, so being done by 0.3 s means that the launch
    // itself looked ahead.
    RunSeconds(0.3f);
    ASSERT_TRUE(Find::First<ShaftedProjectile>());
    EXPECT_TRUE(Find::First<ShaftedProjectile>()->IsDone());
    EXPECT_EQ(At<Target>("Wall").Damages.size(), 1U);

    Find::First<ShaftedProjectile>()->Launch(&ThePlayer());
    EXPECT_THAT(Logged().Warnings(), testing::Contains(testing::HasSubstr("Already launched this projectile!")));
}

TEST_F(ThrownWeaponTest, ALauncherWithoutABoltSpendsTheShotAndSaysSo) {
    Load("", "", "");
    Arm("Crossbow", 1);
    ASSERT_TRUE(ThePlayer().UseOnce.Try());
    // Beyond the 0.35 s by which a bolt appears when the launcher has one. Exactly one error is
    // expected, and TakeErrors hands it over for the check.
    RunSeconds(0.4f);
    EXPECT_EQ(Find::First<LauncherWeapon>()->CurrentAmmoInfo.Get().CurrentInMagazine, 0);
    EXPECT_TRUE(Find::All<ShaftedProjectile>().empty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no projectile template")));
}

}  // namespace
}  // namespace hg

/*
 * Runs small scenes, written as JSON, through blasts, fuses, fires, breaking crates, leaking
 * barrels and fading debris, and checks what each does to the things around it. A test loads its
 * scene, hooks `Record` onto the entities it watches, lets game time pass, and then compares the
 * changes of health asked for. The order matters: `Record` looks an entity up by its path, so the
 * scene must be loaded first, and it hears nothing from before it was hooked on. Expected amounts
 * follow from the distances and durations in the scenes, so moving an object there means working
 * out its numbers again.
 */
#include "engine/model/Material.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderers.h"
#include "engine/scene/ComponentType.h"
#include "framework/core/camera/ShakeManager.h"
#include "framework/core/damage/DebrisFader.h"
#include "framework/core/damage/DestructibleObject.h"
#include "framework/core/damage/Explosion.h"
#include "framework/core/damage/Explosive.h"
#include "framework/core/damage/LingeringFire.h"
#include "framework/core/damage/WaterBarrel.h"
#include "framework/core/entity/LivingEntity.h"
#include "framework/core/game/WorldLinks.h"
#include "framework/items/ItemTest.h"
#include "support/Near.h"

#include <numeric>

namespace hg {
namespace {

/// Stands for a monster: it would take both a weapon's damage and a ray's shot.
class MonsterStandIn final : public Component, public IDamageable, public IHitZone {
public:
    // Both kinds of hit raise one counter, so a single check for zero shows that neither way of
    // hurting it was used.
    void TakeDamage(const HealthEventData&) override { ++Hurt; }
    void TakeShot(const HealthEventData&) override { ++Hurt; }
    Ref<LivingEntity> GetEntity() const override { return nullptr; }

    int Hurt = 0;
};

/// Hears the shakes that reach the cameras.
class ShakeWitness final : public Component {
public:
    // The event is reached without an instance and can outlast this component, so the same object
    // and method pair is taken off again in `OnDisable`.
    void OnEnable() override { ShakeManager::ShakeEvent().AddListener({this, &ShakeWitness::Hear}); }
    void OnDisable() override { ShakeManager::ShakeEvent().RemoveListener({this, &ShakeWitness::Hear}); }
    void Hear(const ShakeEventData& shake) { Shakes.push_back(shake); }

    std::vector<ShakeEventData> Shakes;
};

class WorldDamageTest : public ItemTest {
protected:
    // The scenes name these two types in their JSON, so they have to be registered before the
    // first `LoadScene`.
    WorldDamageTest() { ComponentTypes::Register<MonsterStandIn, ShakeWitness>(); }

    /// Every change of health that the entity is asked for, granted or not.
    static std::vector<float>& Record(std::string_view path) {
        // The tryer keeps a reference into the map. That holds while further entities are
        // recorded, because adding keys to a `std::map` does not move its existing values;
        // clearing the map would leave the tryer with a dangling reference. Recording the same
        // path twice gives back the same list.
        LivingEntity& entity = At<LivingEntity>(path);
        auto& changes = s_changes[std::string(path)];
        entity.ChangeHealth.SetTryer([&changes](const HealthEventData& data) {
            changes.push_back(data.Delta);
            // Granting the request lets the caller go on as if the change had been made, and a
            // hurt entity goes on being asked.
            return true;
        });
        return changes;
    }

    static float Total(const std::vector<float>& changes) {
        return std::accumulate(changes.begin(), changes.end(), 0.0f);
    }

    // Static because `Record` is static and its tryers refer to these lists. The map would
    // otherwise carry changes from one test to the next, so `SetUp` empties it.
    static inline std::map<std::string, std::vector<float>> s_changes;

    void SetUp() override { s_changes.clear(); }
};

TEST_F(WorldDamageTest, ABlastHurtsLivingThingsByDistanceOncePerColliderAndPushesEveryBody) {
    // With a radius of 10 around (0, 1, 0), Core is at distance 0, Half and Twice at 5, Crate,
    // Barrel and Leg at 3, and Arm at about 20. Edge has its centre at 10.2 but a collider that
    // reaches in to 9.7.
    LoadScene(R"(
        {"name": "Blast", "position": [0, 1, 0], "components": {"Explosion": {"m_DetonateOnStart": true, "m_Radius": 10}}},
        {"name": "Witness", "components": {"ShakeWitness": {}}},
        {"name": "Core", "position": [0, 1, 0], "components": {"LivingEntity": {}, "SphereCollider": {"Radius": 0.3}}},
        {"name": "Half", "position": [0, 1, 5], "components": {"LivingEntity": {}, "SphereCollider": {"Radius": 0.3}}},
        {"name": "Twice", "position": [0, 1, -5], "components": {
            "LivingEntity": {}, "SphereCollider": {"Radius": 0.3}, "BoxCollider": {"Size": [0.4, 0.4, 0.4]}}},
        {"name": "Edge", "position": [10.2, 1, 0], "components": {"LivingEntity": {}, "SphereCollider": {"Radius": 0.5}}},
        {"name": "Crate", "position": [3, 1, 0], "components": {
            "BoxCollider": {}, "RigidBody": {"UsesGravity": false}, "DestructibleObject": {}}},
        {"name": "Barrel", "position": [0, 1, 3], "components": {
            "BoxCollider": {}, "RigidBody": {"UsesGravity": false}, "WaterBarrel": {"m_Rigidbody": "."}}},
        {"name": "Monster", "position": [0, 3, 0], "components": {"BoxCollider": {}, "MonsterStandIn": {}}},
        {"name": "Beast", "position": [-3, 1, 0], "components": {"LivingEntity": {}}, "children": [
            {"name": "Leg", "components": {"SphereCollider": {}, "RigidBody": {"UsesGravity": false}, "Hitbox": {}}},
            {"name": "Arm", "position": [0, 0, -20], "components": {
                "SphereCollider": {}, "RigidBody": {"UsesGravity": false}, "Hitbox": {}}}]})");
    const std::vector<float>& core = Record("Core");
    const std::vector<float>& half = Record("Half");
    const std::vector<float>& twice = Record("Twice");
    const std::vector<float>& edge = Record("Edge");
    const std::vector<float>& beast = Record("Beast");
    // A reference to the component's own vector, so the shakes that arrive during the frames below
    // show up in it.
    const std::vector<ShakeEventData>& shakes = At<ShakeWitness>("Witness").Shakes;

    RunFrames(1);
    EXPECT_TRUE(core.empty()) << "it waits a frame after its start";
    RunFrames(2);

    // Damage falls with the square of the distance: 100 * (1 - (d / 10)^2) gives 100 at the centre
    // and 75 at 5 m. Twice has two colliders and so is asked for 75 two times.
    EXPECT_THAT(core, testing::ElementsAre(-100.0f));
    EXPECT_THAT(half, testing::ElementsAre(-75.0f));
    EXPECT_THAT(twice, testing::ElementsAre(-75.0f, -75.0f));
    // The collider is in reach, so a change is asked for, but the distance counts to the object's
    // centre: 1 - (10.2 / 10)^2 is below zero and is held at 0, so that the blast does not heal.
    ASSERT_EQ(edge.size(), 1U);
    EXPECT_EQ(edge.front(), 0.0f);
    EXPECT_TRUE(beast.empty()) << "only colliders on the entity's own object are hurt";
    ASSERT_EQ(shakes.size(), 1U);
    EXPECT_EQ(shakes.front().Radius, 10.0f);

    // Nothing but living things is hurt, yet every body in reach is thrown away and up.
    EXPECT_EQ(At<DestructibleObject>("Crate").CurrentHealth(), 100.0f);
    EXPECT_EQ(At<WaterBarrel>("Barrel").LeakCount(), 0);
    EXPECT_EQ(At<MonsterStandIn>("Monster").Hurt, 0);
    const Vector3 crate = At<RigidBody>("Crate").Velocity();
    EXPECT_GT(crate.x, 1.0f);
    EXPECT_GT(crate.y, 0.0f);

    // A body of a living thing with two hitboxes gets half the push; the far hitbox is out of reach.
    const Vector3 leg = At<RigidBody>("Beast/Leg").Velocity();
    EXPECT_LT(leg.x, 0.0f);
    // Leg and Crate are both 3 m from the blast, on opposite sides, so their speeds can be
    // compared directly. The 5 % leaves room for the difference in their shapes.
    EXPECT_NEAR(Length(leg), Length(crate) / 2.0f, 0.05f * Length(crate));
    EXPECT_EQ(At<RigidBody>("Beast/Arm").Velocity(), Vector3());
}

TEST_F(WorldDamageTest, AnImpactFuseCountsDownFromTheFirstBounceOnly) {
    LoadScene(R"(
        {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [40, 1, 40]}}},
        {"name": "Grenade", "position": [0, 1, 0], "components": {
            "SphereCollider": {"Radius": 0.1}, "RigidBody": {},
            "Explosive": {"m_DetonateOnImpact": true, "m_ObjectToDisable": "./Body", "m_Explosion": "./Blast",
                          "m_LingeringFire": "./Fire"}},
         "children": [
            {"name": "Body"},
            {"name": "Blast", "active": false, "components": {"Explosion": {"m_Radius": 5}}},
            {"name": "Fire", "active": false, "rotation": [0, 90, 0], "components": {
                "BoxCollider": {"IsTrigger": true}, "LingeringFire": {"m_LayerMask": "Everything"}}}]},
        {"name": "Victim", "position": [2, 0.5, 0], "components": {"LivingEntity": {}, "SphereCollider": {}}})");
    const std::vector<float>& victim = Record("Victim");
    RunFrames();
    // Launching a second time must not add a second blast: the victim's list below holds a single
    // change.
    At<Explosive>("Grenade").Launch(nullptr);
    At<Explosive>("Grenade").Launch(nullptr);

    // It falls for about 0.4 s before it first meets the ground.
    float bounce = 0.0f;
    // The fuse switches `Body` off when it starts, which makes the bounce visible from outside.
    // The loop gives up after a second and leaves `bounce` at zero for the assertion below. The
    // drop is 0.9 m, from a height of 1 to the sphere's radius of 0.1, and sqrt(2 * 0.9 / 9.81) is
    // about 0.43 s.
    for (const float end = Time::Now() + 1.0f; Time::Now() < end && bounce == 0.0f; RunFrames()) {
        if (!At("Grenade/Body").IsActiveSelf())
            bounce = Time::Now();
    }
    ASSERT_GT(bounce, 0.0f) << "it never hit the ground";
    // The blast must fall between 1.4 and 1.6 s after the first bounce. If later bounces started
    // the count again, the victim would still be unhurt at the second check.
    RunSeconds(1.4f);
    EXPECT_TRUE(victim.empty());
    RunSeconds(0.2f);

    // The victim is 2 m away sideways and the radius is 5, so it loses 100 * (1 - 4 / 25) = 84.
    // The tolerance covers the difference in height and any rolling of the grenade.
    EXPECT_THAT(victim, testing::ElementsAre(testing::FloatNear(-100.0f * (1.0f - 4.0f / 25.0f), 5.0f)));
    EXPECT_FALSE(Find::AtPath("Grenade"));
    // The blast is found at the root and no longer under `Grenade`. It has to leave its parent
    // before the grenade is removed, or it would go with it, and the same holds for the fire
    // below.
    EXPECT_TRUE(At("Blast").IsActive()) << "the blast stays where it was, outside the grenade";
    const Transform& fire = At("Fire").GetTransform();
    EXPECT_NEAR(fire.Position().y, 0.0f, 0.01f) << "the fire settles on the ground";
    // The fire was given a turn of 90 degrees about the vertical, so an upright and unturned
    // result shows that its rotation was reset.
    EXPECT_NEAR(Angle(fire.Rotation(), Quaternion()), 0.0f, 0.01f);
}

TEST_F(WorldDamageTest, AFireBurnsForItsTimeThenDiesDownAndEveryColliderInsideCounts) {
    // The fire's box is 4 m wide and reaches 2 m from its centre, so Walker is inside and Outside,
    // at 5 m, is not. Both are kinematic and therefore stay where they are put instead of falling.
    LoadScene(R"(
        {"name": "Fire", "position": [0, 1, 0], "components": {
            "BoxCollider": {"IsTrigger": true, "Size": [4, 4, 4]}, "LingeringFire": {"m_LayerMask": "Everything"}}},
        {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [40, 1, 40]}}},
        {"name": "Walker", "position": [0, 1, 0], "components": {
            "LivingEntity": {}, "SphereCollider": {"Radius": 0.3}, "RigidBody": {"IsKinematic": true}}},
        {"name": "Outside", "position": [5, 1, 0], "components": {
            "LivingEntity": {}, "SphereCollider": {"Radius": 0.3}, "RigidBody": {"IsKinematic": true}}})");
    const std::vector<float>& walker = Record("Walker");
    const std::vector<float>& outside = Record("Outside");
    RunFrames();
    At<LingeringFire>("Fire").StartFire();
    // The fire was placed 1 m up and has to drop to the top of the ground, which lies at 0, as
    // soon as it starts.
    EXPECT_NEAR(At("Fire").GetTransform().Position().y, 0.0f, 0.01f);

    RunSeconds(5.0f);
    // Five seconds at the full rate of 20 a second make 100.
    EXPECT_NEAR(Total(walker), -100.0f, 1.0f);
    RunSeconds(1.5f);
    const float burnt = Total(walker);
    // The rate sinks from 20 to nothing during the sixth second, which adds about 10 and makes
    // 110. At 6.5 s the fire has been dead for half a second.
    EXPECT_NEAR(burnt, -110.0f, 1.5f) << "the last second hurts half as much on the whole";
    EXPECT_FALSE(At<LingeringFire>("Fire").CanDamage());
    RunSeconds(1.0f);
    // Compared exactly, because a fire that has died down must not ask for even a small change.
    EXPECT_EQ(Total(walker), burnt);
    EXPECT_TRUE(outside.empty());
}

TEST_F(WorldDamageTest, AThingWithTwoCollidersInAFireIsListedTwiceAndHurtOnceForEachStayingCollider) {
    LoadScene(R"(
        {"name": "Fire", "components": {
            "BoxCollider": {"IsTrigger": true, "Size": [4, 4, 4]}, "LingeringFire": {}}},
        {"name": "Pair", "components": {"LivingEntity": {}, "SphereCollider": {"Radius": 0.3},
            "BoxCollider": {"Size": [0.4, 0.4, 0.4]}, "RigidBody": {"IsKinematic": true}}})");
    const std::vector<float>& pair = Record("Pair");
    RunFrames();
    At<LingeringFire>("Fire").StartFire();
    RunSeconds(1.0f);
    EXPECT_EQ(At<LingeringFire>("Fire").AffectedEntityCount(), 2);
    // The two colliders put the entity on the list twice, and each collider that stays inside
    // hurts both entries, so a second costs 2 * 2 * 20 = 80 instead of 20.
    EXPECT_NEAR(Total(pair), -4.0f * 20.0f, 2.0f);

    // Moving the object out takes both colliders with it, and each must take its own entry off the
    // list.
    At("Pair").GetTransform().SetPosition({10, 0, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(At<LingeringFire>("Fire").AffectedEntityCount(), 0);
}

TEST_F(WorldDamageTest, ACrateBreaksOnceIntoItsPiecesAndDropsItsLoot) {
    // The text starts with a comma because it is appended to the player's own object in the
    // scene's list. The crate sits under `Shelf` so that its broken version has a parent to go to.
    LoadPlayer(R"(,
        {"name": "Shelf", "children": [
        {"name": "Crate", "position": [0, 0.5, 3], "components": {"BoxCollider": {}, "RigidBody": {},
            "DestructibleObject": {
                "m_DamageResistance": {"m_BulletResistance": 0.5},
                "m_AllPossibleLoot": {"m_Items": ["templates/pickups/coin.json", "templates/pickups/key.json"],
                                      "m_Probabilities": [100, 0]},
                "m_LootSpawnOffset": [0, 1, 0], "m_DestroyedVersion": "./Broken",
                "m_DebrisFragments": [{"m_Piece": "./Broken/Left"}, {"m_Piece": "./Broken/Right"}]}},
         "children": [{"name": "Broken", "active": false, "children": [
            {"name": "Left", "position": [-0.25, 0, 0], "components": {
                "BoxCollider": {"Size": [0.5, 1, 1]}, "RigidBody": {"UsesGravity": false}}},
            {"name": "Right", "position": [0.25, 0, 0], "components": {
                "BoxCollider": {"Size": [0.5, 1, 1]}, "RigidBody": {"UsesGravity": false}}}]}]}]})");
    DestructibleObject& crate = At<DestructibleObject>("Shelf/Crate");
    const HealthEventData bullet{
        .Delta = -50.0f, .DamageType = DamageType::Bullet, .HitDirection = Axis::Forward, .HitImpulse = 10.0f};
    // A resistance of 0.5 halves each bullet's 50 to 25, so three hits take 100 down to 25 and the
    // fourth brings it to 0.
    for (int hit = 0; hit < 3; ++hit)
        crate.TakeDamage(bullet);
    EXPECT_EQ(crate.CurrentHealth(), 25.0f);
    EXPECT_TRUE(Find::All<ItemPickup>().empty());

    // The fourth breaks it, and the rest of the same volley finds nothing left to break.
    for (int hit = 0; hit < 3; ++hit)
        crate.TakeDamage(bullet);
    // The fifth and sixth hits reach a crate that is broken but still there until the next frame.
    // A single pickup shows that they did not drop loot again.
    const std::vector<Ref<ItemPickup>> loot = Find::All<ItemPickup>();
    ASSERT_EQ(loot.size(), 1U);
    EXPECT_EQ(loot.front()->ItemInstance()->Name(), "Coin");
    // The crate's position (0, 0.5, 3) plus the loot offset (0, 1, 0).
    EXPECT_TRUE(Near(loot.front()->GetTransform().Position(), {0, 1.5f, 3}));

    // The broken version is now a child of `Shelf`. It has to be moved there before the crate
    // goes, because a removed object takes its children along.
    const SceneObject& broken = At("Shelf/Broken");
    EXPECT_TRUE(broken.IsActive());
    // The hit along +z, plus a downward push, plus each piece's way out from the middle, shared between two.
    EXPECT_TRUE(Near(At<RigidBody>("Shelf/Broken/Left").Velocity(), {-1.25f, -5, 5}, 0.05f));
    // The pieces differ only in the sign of x, as they start 0.25 m to either side of the middle.
    // The hit's impulse of 10, split between two, gives each of them 5 along +z.
    EXPECT_TRUE(Near(At<RigidBody>("Shelf/Broken/Right").Velocity(), {1.25f, -5, 5}, 0.05f));
    RunFrames();
    EXPECT_FALSE(Find::AtPath("Shelf/Crate"));
}

TEST_F(WorldDamageTest, EveryLeakDrainsABarrelFasterUntilItWeighsOnlyItself) {
    WriteData("test/leak.json", R"({"components": {"ParticleSystem": {}}})");
    LoadScene(R"(
        {"name": "Barrel", "components": {"BoxCollider": {}, "RigidBody": {"Mass": 25, "UsesGravity": false},
            "WaterBarrel": {"m_Rigidbody": ".", "m_WaterFX": "test/leak.json"}}})");
    RunFrames();
    WaterBarrel& barrel = At<WaterBarrel>("Barrel");
    const HealthEventData shot{
        .Delta = -1.0f, .HitPoint = {0, 0.2f, -0.5f}, .HitDirection = Axis::Forward, .HitNormal = -Axis::Forward};
    // The first hit has no point and the second no direction. A vector left at zero counts as not
    // given, however large the damage.
    barrel.TakeDamage({.Delta = -50.0f, .HitDirection = Axis::Forward});
    barrel.TakeDamage({.Delta = -50.0f, .HitPoint = {0, 0.2f, -0.5f}});
    EXPECT_EQ(barrel.LeakCount(), 0) << "a hit needs both a point and a direction";

    barrel.TakeDamage(shot);
    RunSeconds(1.0f);
    // One leak lets out one unit a second, so 10 units become 9. Three leaks then take 3 in the
    // next second and leave 6.
    EXPECT_NEAR(barrel.CurrentWaterQuantity(), 9.0f, 0.05f);
    barrel.TakeDamage(shot);
    barrel.TakeDamage(shot);
    RunSeconds(1.0f);
    EXPECT_NEAR(barrel.CurrentWaterQuantity(), 6.0f, 0.1f);
    // The body's mass is the empty barrel's 15 plus the water: 25 when full, and 15 + 6 = 21 here.
    EXPECT_NEAR(At<RigidBody>("Barrel").Mass(), 21.0f, 0.1f);

    // These references are used again once the barrel is empty: the effects stop emitting but are
    // not removed.
    const std::vector<Ref<ParticleSystem>> leaks = At("Barrel").GetAllInChildren<ParticleSystem>();
    ASSERT_EQ(leaks.size(), 3U);
    EXPECT_NEAR(leaks.front()->SpeedMultiplier, 1.2f, 0.02f);
    EXPECT_TRUE(Near(leaks.front()->GetTransform().Forward(), -Axis::Forward));

    // Three leaks need 2 s for the remaining 6 units. The half second on top shows that the
    // quantity stops at exactly 0 and the mass at 15 instead of sinking further.
    RunSeconds(2.5f);
    EXPECT_EQ(barrel.CurrentWaterQuantity(), 0.0f);
    EXPECT_EQ(At<RigidBody>("Barrel").Mass(), 15.0f);
    EXPECT_FALSE(leaks.front()->IsEmitting());
    barrel.TakeDamage(shot);
    EXPECT_EQ(barrel.LeakCount(), 3) << "an empty barrel springs no more leaks";
}

TEST_F(WorldDamageTest, DebrisFadesOnItsOwnCopyOfTheMaterialAndIsThenRemoved) {
    WriteData("test/fade.json", R"({"type": "Material", "Color": "#ff8040", "Alpha": "Blend"})");
    LoadScene(R"(
        {"name": "Debris", "components": {"DebrisFader": {"m_FadeDuration": 2, "m_FadeMaterial": "test/fade.json"}},
         "children": [{"name": "Plank", "components": {"MeshRenderer": {"Mesh": "models/props/water.glb#Water"}}},
                      {"name": "Hidden", "active": false, "components": {
                          "MeshRenderer": {"Mesh": "models/props/water.glb#Water"}}}]})");
    RunFrames();
    const Ref<Material> copy = At<MeshRenderer>("Debris/Plank").GetMaterial();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "fade - Clone");
    // The inactive child has the very same copy, so one change of colour fades all the pieces
    // together.
    EXPECT_EQ(At("Debris/Hidden").Get<MeshRenderer>()->GetMaterial(), copy);

    RunSeconds(1.0f);
    // Halfway through a fade of 2 s the alpha is 0.5, while the red channel keeps the ff of the
    // file: only the transparency changes.
    EXPECT_NEAR(copy->Color.A, 0.5f, 0.05f);
    EXPECT_NEAR(copy->Color.R, 1.0f, 0.01f);
    // 2.1 s have now passed, just beyond the fade's 2 s, and the whole object goes with its
    // children.
    RunSeconds(1.1f);
    EXPECT_FALSE(Find::AtPath("Debris"));
}

}  // namespace
}  // namespace hg

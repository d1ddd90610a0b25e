/*
 * Covers how living entities pass on damage, where players spawn and how singletons replace each
 * other. The scenes are loaded from text, and the two small components declared here are
 * registered first so that the text can name them. Organ counts the starts it receives from its
 * entity, and Referee is a bare singleton.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentType.h"
#include "framework/core/entity/Hitbox.h"
#include "framework/core/entity/Player.h"
#include "framework/core/entity/PlayerSpawnPoints.h"
#include "framework/core/game/Singleton.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace hg {
namespace {

struct Organ final : LivingEntityComponent {
    void OnEntityStart() override { ++Starts; }

    int Starts = 0;
};

struct Referee final : SingletoneBehaviour<Referee> {};

class EntityTest : public GameTest {
protected:
    EntityTest() { ComponentTypes::Register<Organ, Referee>(); }
};

TEST_F(EntityTest, AHitboxScalesDamageAndIsPushedOnceItsEntityIsDead) {
    LoadScene(R"({"name": "Body", "components": {"LivingEntity": {}}, "children": [
        {"name": "Head", "components": {"SphereCollider": {}, "RigidBody": {}, "Hitbox": {"m_DamageMultiplier": 2}}},
        {"name": "Spare", "active": false, "components": {"Hitbox": {}, "Organ": {}}}]})");
    // A frame of no length starts the entity before gravity can give the head a speed, which would
    // upset the velocity checks below.
    RunFrames(1, 0.0f);
    LivingEntity& entity = At<LivingEntity>("Body");
    EXPECT_EQ(entity.Hitboxes.size(), 1U);
    // The inactive child is left out of the hitboxes, yet its component is still started.
    EXPECT_EQ(At<Organ>("Body/Spare").Starts, 1);

    entity.ChangeHealth.SetTryer([&](const HealthEventData& data) {
        entity.Health.Set(std::max(entity.Health.Get() + data.Delta, 0.0f));
        return true;
    });
    Hitbox& head = At<Hitbox>("Body/Head");
    const HealthEventData blow{.Delta = -30.0f, .HitDirection = Axis::Right, .HitImpulse = 3.0f};
    head.TakeDamage(blow);
    head.SetEnabled(false);
    head.TakeDamage(blow);
    // The multiplier makes the blow -60, so 100 falls to 40. The second blow meets a disabled
    // hitbox and changes nothing.
    EXPECT_EQ(entity.Health.Get(), 40.0f);
    EXPECT_TRUE(Near(At<RigidBody>("Body/Head").Velocity(), {}));

    head.SetEnabled(true);
    head.TakeDamage(blow);
    // This blow takes 40 to the clamped 0, so the same blow that kills also pushes: an impulse of
    // 3 on a mass of 1 gives a speed of 3.
    EXPECT_TRUE(Near(At<RigidBody>("Body/Head").Velocity(), {3, 0, 0}));
}

TEST_F(EntityTest, ASpawnPointDropsOntoGroundWithinReach) {
    LoadScene(R"({"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {}}},
        {"name": "Low", "position": [0, 1.5, 0], "components": {"PlayerSpawnPoints": {"m_GroundLayerMask": "Everything"}}},
        {"name": "High", "position": [0, 3, 0], "components": {"PlayerSpawnPoints": {"m_GroundLayerMask": "Everything"}}})");
    // The floor's top is at 0, and the point comes to rest 0.1 above it. From a height of 3 the
    // ground is out of reach, so the position is returned unchanged.
    EXPECT_TRUE(Near(At<PlayerSpawnPoints>("Low").GetRandomSpawnPoint(), {0, 0.1f, 0}, 0.005f));
    EXPECT_TRUE(Near(At<PlayerSpawnPoints>("High").GetRandomSpawnPoint(), {0, 3, 0}));
}

TEST_F(EntityTest, ASecondSingletonRemovesItselfAndANewSceneRegistersAfresh) {
    LoadScene(R"({"name": "First", "components": {"Referee": {}}}, {"name": "Second", "components": {"Referee": {}}})");
    RunFrames();
    EXPECT_EQ(Referee::Instance()->Object().Name(), "First");
    // Only the component goes; the object named Second is still there to be asked.
    EXPECT_FALSE(At("Second").Get<Referee>());

    LoadScene(R"({"name": "Lasting", "components": {"Referee": {"AddToDestroyOnLoad": true}}})");
    // With AddToDestroyOnLoad set, the object survives the loading of an empty scene and stays the
    // instance.
    LoadScene("");
    EXPECT_EQ(Referee::Instance()->Object().Name(), "Lasting");
}

}  // namespace
}  // namespace hg

/*
 * Answers casts and overlap queries, and drives the physics step. Queries first bring the index up
 * to date for their layers, so they take in changes made since the last step. `FinishStep`
 * simulates and then calls the listeners, while `BeginStep` and `Interpolate` choose the fraction
 * of a step at which the bodies are shown.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/TrunkCollider.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/ComponentType.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace hg {
namespace {

/// Metres; further than any level reaches.
constexpr float LongestCast = 1e5f;

bool IsSeen(const Proxy& proxy, Triggers triggers) {
    return triggers == Triggers::Hit || !proxy.IsTrigger();
}

const ColliderIndex& CurrentIndex(LayerMask layers) {
    ColliderIndex& index = PhysicsWorld::Get().Index;
    index.CatchUp(layers);
    return index;
}

}  // namespace

Physics::Physics() : m_world(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

std::optional<Hit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return CastSphere(ray, 0.0f, maxDistance, layers, triggers);
}

std::optional<Hit> Physics::CastLine(Vector3 from, Vector3 to, LayerMask layers, Triggers triggers) {
    // The direction may have any length, as `CastSphere` normalizes it. If both ends are the same
    // point, nothing is hit.
    return CastRay({from, to - from}, Distance(from, to), layers, triggers);
}

std::optional<Hit> Physics::CastSphere(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
    const Vector3 direction = Normalized(ray.Direction);
    // Written as a negated comparison so that a NaN distance is refused too. An infinite one
    // passes, and is cut to `LongestCast` below.
    if (direction == Vector3() || !IsFinite(ray.Origin) || !IsFinite(radius) || !(maxDistance >= 0.0f))
        return std::nullopt;

    // A capsule whose ends coincide is a sphere, and with a radius of 0 it is a ray.
    const Sweep sweep{{ray.Origin, ray.Origin, std::max(radius, 0.0f)}, direction, std::min(maxDistance, LongestCast)};
    const auto found =
        CurrentIndex(layers).FirstAlong(sweep, layers, [&](const Proxy& proxy) { return IsSeen(proxy, triggers); });
    return found ? std::optional(found->Target->ToHit(found->Where)) : std::nullopt;
}

void Physics::OverlapSphere(Vector3 center, float radius, std::vector<Ref<Collider>>& found, LayerMask layers,
                            Triggers triggers) {
    found.clear();
    if (!IsFinite(center) || !(radius >= 0.0f))
        return;

    const Capsule sphere{center, center, std::min(radius, LongestCast)};
    // The bounds only pick candidates; `Overlap` then tests the real shape.
    CurrentIndex(layers).ForEachIn(sphere.GetBounds(), layers, [&](const Proxy& proxy) {
        if (IsSeen(proxy, triggers) && proxy.GetShape().Overlap(sphere))
            found.emplace_back(proxy.Owner());
    });
    // Makes the order independent of how the index walks through its colliders.
    std::ranges::sort(found, SceneOrder(), &Ref<Collider>::Get);
}

void Physics::IgnoreCollisions(Collider& a, Collider& b) {
    // Drops the contacts that the two already have, and wakes whichever rested on the other.
    if (a.m_proxy)
        a.m_proxy->Renew();
    // Also clears out empty references and an earlier entry for `b`, so that repeated calls don't
    // lengthen the list. The pair is noted on `a` alone.
    std::erase_if(a.m_ignored, [&](const Ref<Collider>& each) { return !each || each.Get() == &b; });
    a.m_ignored.emplace_back(b);
}

Vector3 Physics::Gravity() {
    return PhysicsWorld::Get().Settings.Gravity();
}

void Physics::BeginStep() {
    m_world->Simulation.Show(1.0f);
}

void Physics::FinishStep() {
    PhysicsWorld& world = *m_world;
    // Takes in what the game has changed since the last step, before the simulation looks for
    // bodies to wake.
    world.Index.CatchUp(LayerMask::Everything());
    world.Simulation.WakeAroundChanges();
    // A world at rest skips the simulation, but triggers are still updated below, as a collider
    // may have been moved into one.
    if (world.Simulation.IsStirred()) {
        world.Simulation.Step();
        world.Contacts.Update(*world.Simulation.World().getDispatcher());
        // The step has moved bodies, and the triggers must see them where they are now.
        world.Index.CatchUp(LayerMask::Everything());
    }
    world.Triggers.Update();
    // Cleared before the listeners run, so that whatever they change is kept for the next step.
    world.Index.ClearChanges();

    // Only now that nothing is under way may the game be called.
    world.Triggers.Announce();
    world.Contacts.Announce();
}

void Physics::Interpolate() {
    m_world->Simulation.Show(Time::StepFraction());
}

void RegisterPhysicsComponents() {
    ComponentTypes::Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, TrunkCollider,
                             CharacterController, RigidBody, RagdollJoint>();
}

}  // namespace hg

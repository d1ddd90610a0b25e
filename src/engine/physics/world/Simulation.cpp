#include "engine/physics/world/Simulation.h"

#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/PhysicsSettings.h"
#include "engine/time/Time.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>

namespace hg {
namespace {

/// Metres within which a change disturbs a sleeping body.
constexpr float WakingReach = 0.05f;

/// Contacts for which room is set aside. More come from the heap.
constexpr int PooledContacts = 1024;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    return info;
}

/// Every body is a compound, so every pair of colliders passes through here. A whole compound has no proxy.
bool MayShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const Proxy*>(a->getUserPointer());
    const auto* second = static_cast<const Proxy*>(b->getUserPointer());
    return !first || !second || first->MayMeet(*second);
}

bool IsObstacleTo(const Proxy& part, const Proxy& other) {
    return !other.IsTrigger() && !other.PartOf() && part.MayMeet(other);
}

int DepthOf(const Transform& transform) {
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

}  // namespace

Simulation::Simulation(const PhysicsSettings& settings, const ColliderIndex& index)
    : m_settings(settings), m_index(index), m_configuration(PoolSizes()) {
    gCompoundChildShapePairCallback = &MayShapesMeet;
    m_world.setForceUpdateAllAabbs(false);

    // Left to itself Bullet forgets the contacts of a small thing at the least gap, and it rattles for ever.
    m_dispatcher.setDispatcherFlags(0);

    // Overlaps are eased apart without giving the bodies any speed, however shallow they are.
    m_world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    m_world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Simulation::Add(DynamicBody& body) {
    m_bodies.push_back(&body);
    Stir();
}

void Simulation::Remove(DynamicBody& body) {
    std::erase(m_bodies, &body);
}

void Simulation::Add(const RagdollJoint& joint) {
    m_links.push_back(std::make_unique<JointLink>(joint, m_world));
    Stir();
}

void Simulation::Remove(const RagdollJoint& joint) {
    std::erase_if(m_links, [&](const std::unique_ptr<JointLink>& link) { return link->IsFor(joint); });
}

void Simulation::Unlink(const DynamicBody& body) {
    for (const std::unique_ptr<JointLink>& link : m_links) {
        if (link->Holds(body))
            link->Release();
    }
}

void Simulation::WakeAround(const Proxy& proxy) {
    if (m_bodies.empty())
        return;
    const Bounds reach = Grown(proxy.GetShape().WorldBounds(), WakingReach);
    m_index.ForEachWatchfulIn(reach, [&](const Proxy& other) {
        if (other.PartOf() && other.GetShape().WorldBounds().Intersects(reach) && other.MayMeet(proxy))
            other.PartOf()->Wake();
    });
}

void Simulation::WakeAroundChanges() {
    for (const Proxy* proxy : m_index.Changed()) {
        if (!proxy->IsTrigger() && !proxy->PartOf())
            WakeAround(*proxy);
    }
}

std::optional<Touch> Simulation::FirstObstacleAlong(const Sweep& sweep, const Proxy& part) const {
    const auto found = m_index.FirstAlong(sweep, m_settings.Partners(part.GetLayer()),
                                          [&](const Proxy& other) { return IsObstacleTo(part, other); });
    return found ? std::optional(found->Where) : std::nullopt;
}

void Simulation::Step() {
    for (DynamicBody* body : m_bodies) {
        body->FollowTransform();
        body->BeforeStep(m_settings.Gravity());
    }
    for (const std::unique_ptr<JointLink>& link : m_links)
        link->BeforeStep();
    m_obstacles.Weed(m_index);
    for (const DynamicBody* body : m_bodies) {
        if (body->IsAwake())
            AdmitSurroundings(*body);
    }

    constexpr int NoSubSteps = 0;
    m_world.stepSimulation(Time::FixedDelta, NoSubSteps);

    for (DynamicBody* body : m_bodies)
        body->AfterStep();
    SortParentsFirst();
    Show(1.0f);
    m_isStirred = std::ranges::any_of(m_bodies, &DynamicBody::IsMoving);
}

void Simulation::Show(float fraction) {
    if (!m_isStirred)
        return;

    // All look before any moves, or a limb would mistake the motion of its trunk for a teleport.
    for (DynamicBody* body : m_bodies)
        body->FollowTransform();
    for (DynamicBody* body : m_bodies)
        body->Show(fraction);
}

void Simulation::AdmitSurroundings(const DynamicBody& body) {
    // Nothing further can be touched in this step: Bullet finds contacts before it moves anything.
    body.ForEachPart([this](const Proxy& part) {
        const Bounds reach = Grown(part.GetShape().WorldBounds(), Obstacles::Reach);
        m_index.ForEachIn(reach, m_settings.Partners(part.GetLayer()), [&](Proxy& other) {
            if (other.GetShape().WorldBounds().Intersects(reach) && IsObstacleTo(part, other))
                m_obstacles.Admit(other);
        });
    });
}

void Simulation::SortParentsFirst() {
    for (DynamicBody* body : m_bodies)
        body->Depth = DepthOf(body->Owner().GetTransform());
    if (!std::ranges::is_sorted(m_bodies, {}, &DynamicBody::Depth))
        std::ranges::stable_sort(m_bodies, {}, &DynamicBody::Depth);
}

}  // namespace hg

/*
 * Turns the contact manifolds of a Bullet step into messages for the colliders involved. `Update`
 * compares the touching pairs with those of the step before and stores two mirrored impacts for a
 * new pair, one for each side. `Announce` delivers them afterwards and empties the list, so no
 * listener runs during the walk over the manifolds.
 */
#include "engine/physics/world/ContactTracker.h"

#include "engine/physics/world/DynamicBody.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace hg {
namespace {

/// Bullet keeps points that are still a little apart. Those count once they bear a load.
const btManifoldPoint* TouchingPoint(const btPersistentManifold& manifold) {
    constexpr float TouchingGap = 0.002f;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // A point with a gap of 0.003 counts only if the solver has pushed on it.
        if (point.getDistance() <= TouchingGap || point.getAppliedImpulse() > 0.0f)
            return &point;
    }
    return nullptr;
}

const Proxy& ProxyOf(const btCollisionObject& object, int partIndex) {
    // The cast must match what was stored: a proxy for a static object, the whole body for any
    // other.
    if (object.isStaticObject())
        return *static_cast<const Proxy*>(object.getUserPointer());
    return static_cast<const DynamicBody*>(object.getUserPointer())->Part(partIndex);
}

Vector3 VelocityBeforeStep(const Proxy& proxy) {
    return proxy.PartOf() ? proxy.PartOf()->VelocityBeforeStep() : Vector3();
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher) {
    std::swap(m_previous, m_touching);
    // Erasing keeps the order of the last sort, which the binary search in `Add` relies on.
    std::erase_if(m_previous, [](const ColliderPair& pair) { return !pair.IsAlive(); });
    m_touching.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        Add(*dispatcher.getManifoldByIndexInternal(i));
    std::sort(m_touching.begin(), m_touching.end());
}

void ContactTracker::Announce() {
    for (const Impact& impact : m_impacts) {
        NotifyCollider<IContactListener>(impact.Own, [&](IContactListener& listener) {
            if (impact.Seen.Other)
                listener.OnContact(impact.Seen);
        });
    }
    m_impacts.clear();
}

void ContactTracker::Add(const btPersistentManifold& manifold) {
    const btManifoldPoint* point = TouchingPoint(manifold);
    if (!point)
        return;

    const Proxy& a = ProxyOf(*manifold.getBody0(), point->m_index0);
    const Proxy& b = ProxyOf(*manifold.getBody1(), point->m_index1);
    // Old contacts are noted too, as rolling resistance has to last as long as the touch.
    for (DynamicBody* body : {a.PartOf(), b.PartOf()}) {
        if (body)
            body->NoteTouch();
    }

    m_touching.push_back(ColliderPair::Of(a.Owner(), b.Owner()));
    if (std::binary_search(m_previous.begin(), m_previous.end(), m_touching.back()))
        return;

    const Vector3 place = FromBullet(point->getPositionWorldOnB());
    const Vector3 normal = FromBullet(point->m_normalWorldOnB);
    // The solver has changed the velocities by now, so the earlier ones are used. If `a` falls at
    // 5 onto a static `b`, `a` is told (0, 5, 0) and `b` (0, -5, 0).
    const Vector3 velocity = VelocityBeforeStep(b) - VelocityBeforeStep(a);
    m_impacts.push_back({a.Owner(), {b.Owner(), place, normal, velocity}});
    m_impacts.push_back({b.Owner(), {a.Owner(), place, -normal, -velocity}});
}

}  // namespace hg

/*
 * Finds which pairs of colliders overlap in a trigger and tells listeners what entered, stayed and
 * left. `Update` carries over the pairs whose two colliders are unchanged, tests the changed ones
 * anew and compares the result with the previous one. `Announce` reports the lists that `Update`
 * leaves behind, and `Update` has to run while the index still holds its changes.
 */
#include "engine/physics/world/TriggerTracker.h"

#include "engine/physics/Listeners.h"
#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/PhysicsSettings.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>

namespace hg {
namespace {

// A collider that is not running has no proxy here and so counts as changed, which drops its
// pairs.
bool IsUnchanged(const Collider& collider) {
    const Proxy* proxy = Proxy::Of(collider);
    return proxy && proxy->IsInWorld() && !ColliderIndex::HasChanged(*proxy);
}

struct Probe final : btCollisionObject {
    explicit Probe(const Shape& shape) {
        setCollisionShape(&shape.Solid());
        setWorldTransform(ToBullet(shape.Origin(), shape.Rotation()));
    }
};

struct AnyOverlap final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are near but apart, with a positive distance. Only zero
        // or less is a touch.
        IsFound |= point.getDistance() <= 0.0f;
        return 0.0f;
    }

    bool IsFound = false;
};

}  // namespace

void TriggerTracker::Update() {
    std::swap(m_previous, m_inside);
    // Dead pairs must go before the comparisons below, which dereference both colliders. They
    // yield no exit.
    std::erase_if(m_previous, [](const ColliderPair& pair) { return !pair.IsAlive(); });

    m_inside.clear();
    for (const ColliderPair& pair : m_previous) {
        if (IsUnchanged(*pair.First) && IsUnchanged(*pair.Second))
            m_inside.push_back(pair);
    }
    for (const Proxy* proxy : m_index.Changed())
        FindPairsOf(*proxy);
    // If both colliders changed, the pair may have been found twice. `ColliderPair::Of` puts both
    // finds in the same order, so sorting makes them neighbours for `unique`.
    std::sort(m_inside.begin(), m_inside.end());
    m_inside.erase(std::unique(m_inside.begin(), m_inside.end()), m_inside.end());

    m_entered.clear();
    m_left.clear();
    // With pairs A and B before and B and C now, C has entered and A has left.
    std::ranges::set_difference(m_inside, m_previous, std::back_inserter(m_entered), std::less());
    std::ranges::set_difference(m_previous, m_inside, std::back_inserter(m_left), std::less());
}

void TriggerTracker::Announce() const {
    const auto isRunning = [](const ColliderPair& pair) {
        return pair.IsAlive() && pair.First->IsRunning() && pair.Second->IsRunning();
    };
    for (const ColliderPair& pair : m_left)
        Tell(pair, &ITriggerListener::OnTriggerExit);

    // An entry is told even if an earlier listener has switched a collider off, because its exit will follow.
    for (const ColliderPair& pair : m_entered)
        Tell(pair, &ITriggerListener::OnTriggerEnter);
    // A new pair is in this list too, so it can get an enter and a stay in the same call.
    for (const ColliderPair& pair : m_inside) {
        if (isRunning(pair))
            Tell(pair, &ITriggerListener::OnTriggerStay);
    }
}

void TriggerTracker::FindPairsOf(const Proxy& proxy) {
    const auto consider = [&](const Proxy& other) {
        const bool counts = (proxy.IsTrigger() || other.IsTrigger()) && (proxy.IsMobile() || other.IsMobile());
        if (!counts || !proxy.MayMeet(other))
            return;
        if ((HasListener<ITriggerListener>(proxy) || HasListener<ITriggerListener>(other)) && AreTouching(proxy, other))
            m_inside.push_back(ColliderPair::Of(proxy.Owner(), other.Owner()));
    };

    const Bounds& bounds = proxy.GetShape().WorldBounds();
    if (proxy.IsTrigger())
        m_index.ForEachIn(bounds, m_settings.Partners(proxy.GetLayer()), consider);
    else
        m_index.ForEachWatchfulIn(bounds, consider);
}

bool TriggerTracker::AreTouching(const Proxy& a, const Proxy& b) const {
    Probe first(a.GetShape());
    Probe second(b.GetShape());
    AnyOverlap overlap;
    m_world.contactPairTest(&first, &second, overlap);
    return overlap.IsFound;
}

void TriggerTracker::Tell(const ColliderPair& pair, Call call) {
    const auto tell = [call](const Ref<Collider>& own, const Ref<Collider>& other) {
        NotifyCollider<ITriggerListener>(own, [&](ITriggerListener& listener) {
            // Asked before each call, since an earlier listener may have destroyed the other
            // collider.
            if (other)
                (listener.*call)(*other);
        });
    };
    tell(pair.First, pair.Second);
    tell(pair.Second, pair.First);
}

}  // namespace hg

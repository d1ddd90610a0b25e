#pragma once

#include "engine/physics/world/Notify.h"

class btCollisionWorld;

namespace hg {

class ColliderIndex;
class ITriggerListener;
class PhysicsSettings;

/// Keeps track of what is inside which trigger. It looks only at what has changed, and only where somebody listens.
class TriggerTracker {
public:
    TriggerTracker(const PhysicsSettings& settings, const ColliderIndex& index, btCollisionWorld& world)
        : m_settings(settings), m_index(index), m_world(world) {}

    void Update();
    void Announce() const;

private:
    using Call = void (ITriggerListener::*)(Collider&);

    void FindPairsOf(const Proxy& proxy);
    bool AreTouching(const Proxy& a, const Proxy& b) const;
    static void Tell(const ColliderPair& pair, Call call);

    const PhysicsSettings& m_settings;
    const ColliderIndex& m_index;
    btCollisionWorld& m_world;

    // All sorted.
    std::vector<ColliderPair> m_inside;
    std::vector<ColliderPair> m_previous;
    std::vector<ColliderPair> m_entered;
    std::vector<ColliderPair> m_left;
};

}  // namespace hg

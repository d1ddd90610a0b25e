#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/world/Notify.h"

class btDispatcher;
class btPersistentManifold;

namespace hg {

/// Picks the contacts that are new out of those that a step has found.
class ContactTracker {
public:
    void Update(btDispatcher& dispatcher);

    /// Tells the listeners what `Update` found, once.
    void Announce();

private:
    struct Impact {
        Ref<Collider> Own;
        Contact Seen;
    };

    void Add(const btPersistentManifold& manifold);

    std::vector<ColliderPair> m_touching;
    std::vector<ColliderPair> m_previous;
    std::vector<Impact> m_impacts;
};

}  // namespace hg

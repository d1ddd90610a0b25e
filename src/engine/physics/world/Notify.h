#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/world/Proxy.h"
#include "engine/scene/SceneObject.h"

namespace hg {

/// Two colliders that touch, in scene order.
struct ColliderPair {
    static ColliderPair Of(Collider& a, Collider& b) {
        return SceneOrder()(&a, &b) ? ColliderPair{a, b} : ColliderPair{b, a};
    }

    bool IsAlive() const { return First && Second; }

    bool operator==(const ColliderPair&) const = default;

    /// Both pairs must be alive.
    bool operator<(const ColliderPair& other) const {
        return First == other.First ? SceneOrder()(&*Second, &*other.Second) : SceneOrder()(&*First, &*other.First);
    }

    Ref<Collider> First;
    Ref<Collider> Second;
};

/// Calls the running components of an object that are a `Listener`. A call may destroy anything.
template <class Listener, class Call>
void NotifyObject(const Ref<SceneObject>& object, const Call& call) {
    for (std::size_t i = 0; object && i < object->Components().size();) {
        Component& component = *object->Components()[i];
        const Handle handle = component.GetHandle();
        if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.IsRunning())
            Guarded(component, [&] { call(*listener); });

        // A component that destroyed itself has left its place to the next.
        if (handle.IsAlive())
            ++i;
    }
}

/// The same for the object of a collider and then for that of its body.
template <class Listener, class Call>
void NotifyCollider(const Ref<Collider>& collider, const Call& call) {
    if (!collider)
        return;
    const Ref<SceneObject> object = collider->Object();
    const Ref<RigidBody> body = collider->Body();
    NotifyObject<Listener>(object, call);
    if (body && &body->Object() != object.Get())
        NotifyObject<Listener>(body->Object(), call);
}

/// Whether `NotifyCollider` might call anybody.
template <class Listener>
bool HasListener(const Proxy& proxy) {
    return proxy.Owner().Object().Get<Listener>() || (proxy.Body() && proxy.Body()->Object().Get<Listener>());
}

}  // namespace hg

#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace hg {

/// Lets a hook destroy this component's whole object.
class DestroyComponent : public Component {
public:
    static void Describe(Type<DestroyComponent>& type);

    void Destroy() const;
};

/// Destroys its object when the player walks into its trigger, or out of it.
class DestroyTrigger final : public DestroyComponent, public ITriggerListener {
public:
    static void Describe(Type<DestroyTrigger>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool OnEnter = true;
};

}  // namespace hg

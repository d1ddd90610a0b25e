/*
 * Destroys an object on request or when the player crosses its trigger. `DestroyTrigger` inherits
 * `Destroy` and adds two physics callbacks; `OnEnter` picks which one acts, so a crossing in the
 * other direction does nothing.
 */
#include "world/props/DestroyComponent.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace hg {
namespace {

// Goes by the tag of the object that owns the collider, so a collider on an object without this
// tag is ignored.
bool IsPlayer(const Collider& collider) {
    return collider.Object().Tag() == "Player";
}

}  // namespace

void DestroyComponent::Describe(Type<DestroyComponent>& type) {
    type.Operation("Destroy", &DestroyComponent::Destroy);
}

void DestroyComponent::Destroy() const {
    Object().Destroy();
}

void DestroyTrigger::Describe(Type<DestroyTrigger>& type) {
    type.Base<DestroyComponent>();
    type.Field("OnEnter", &DestroyTrigger::OnEnter);
}

void DestroyTrigger::OnTriggerEnter(Collider& other) {
    if (OnEnter && IsPlayer(other))
        Destroy();
}

void DestroyTrigger::OnTriggerExit(Collider& other) {
    if (!OnEnter && IsPlayer(other))
        Destroy();
}

}  // namespace hg

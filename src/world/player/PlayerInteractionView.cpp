/*
 * Casts one ray from the camera and returns the object of the collider it meets, filtered on
 * request by what the player can use.
 */
#include "world/player/PlayerInteractionView.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/items/ItemPickup.h"
#include "world/interaction/AdvancedInteractable.h"
#include "world/interaction/Note.h"
#include "world/levels/LevelChanger.h"

namespace hg {
namespace {

// One of these components on the hit object itself is enough.
bool CanBeUsed(const SceneObject& object) {
    return object.Get<AdvancedInteractable>() || object.Get<Note>() || object.Get<ItemPickup>() ||
           object.Get<LevelChanger>();
}

}  // namespace

Ref<SceneObject> PlayerInteractionView::CheckByRay(bool anyone) const {
    if (!PlayerCamera)
        return nullptr;
    const Ray ray{PlayerCamera->Position(), PlayerCamera->Forward()};
    const std::optional<Hit> hit = Physics::CastRay(ray, RayLength, LayerMask);
    if (!hit || !hit->Collider)
        return nullptr;
    SceneObject& object = hit->Collider->Object();
    // Only the one hit is judged: an unusable object gives an empty result, and the ray is not
    // cast on past it.
    if (anyone && !CanBeUsed(object))
        return nullptr;
    return object;
}

}  // namespace hg

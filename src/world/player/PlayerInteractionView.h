#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

namespace hg {

class ItemData;
class SceneObject;
class Transform;

/// The game's own interaction ray: straight out of the camera, so that it meets what the crosshair is on.
class PlayerInteractionView {
public:
    PlayerInteractionView(const Ref<Transform>& camera, LayerMask mask, float length)
        : PlayerCamera(camera), LayerMask(mask), RayLength(length) {}

    /// The object hit, or empty. With `anyone` only a door, a note, a pickup or a level door counts.
    Ref<SceneObject> CheckByRay(bool anyone) const;

    Ref<Transform> PlayerCamera;
    hg::LayerMask LayerMask;
    float RayLength;                                          ///< Metres.
    Callback<void(const Ref<const ItemData>&)> onItemPickup;  ///< Told of every pickup that is taken, when set.
};

}  // namespace hg

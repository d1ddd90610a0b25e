#pragma once

#include "framework/core/entity/Player.h"
#include "framework/core/surfaces/SurfaceInfo.h"
#include "framework/equipment/item/DelayedEffects.h"

namespace hg {

class Camera;
class EquipmentHandler;
class IDamageable;

/// One blow of a fist or a held weapon, at the moment it lands. It hurts what is `IDamageable`, and so never a
/// monster, whose hit zones answer only to shots.
struct Blow {
    /// Strikes the first solid thing ahead of the camera. Empty when that cannot be hurt, or there is none.
    Ref<IDamageable> Land(Camera& camera, EquipmentHandler& hands) const;

    LayerMask HitMask;
    float Distance;  ///< Metres.
    float Radius;    ///< Metres.
    SurfaceEffects ImpactEffect;
    hg::DamageType DamageType;
    float Damage;
    float Impulse;
    DelayedCameraForce ImpactCamForce;
};

}  // namespace hg

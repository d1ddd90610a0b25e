#pragma once

#include "engine/scene/Component.h"
#include "framework/core/entity/HealthEventData.h"
#include "framework/core/events/Attempt.h"
#include "framework/core/events/Message.h"
#include "framework/core/events/Value.h"

#include <vector>

namespace hg {

class Animator;
class AudioSource;
class Hitbox;
class Inventory;

/// The top of the scales of health, radiation and stamina.
inline constexpr float FullVital = 100.0f;

/// The event objects through which the components of one living thing work together.
class LivingEntity : public Component {
public:
    static void Describe(Type<LivingEntity>& type);

    Ref<AudioSource> GetAudioSource() const { return m_AudioSource; }
    Ref<Animator> GetAnimator() const { return m_Animator; }
    Ref<Inventory> GetInventory() const { return m_Inventory; }

    /// Only the vitals, a respawn and a loaded game write health and radiation. All else tries the attempts.
    Value<float> Health{FullVital};
    Attempt<HealthEventData> ChangeHealth;
    Value<float> Radiation;
    Attempt<RadiationEventData> ChangeRadiation;

    Value<bool> IsGrounded{true};
    Value<Vector3> Velocity;
    Value<Vector3> LookDirection;
    Message<float> FallImpact;  ///< With the landing speed, in metres per second.
    Message<> Death;
    Message<> Respawn;

    /// Those that were active at the start.
    std::vector<Ref<Hitbox>> Hitboxes;

private:
    void OnStart() override;

    Ref<AudioSource> m_AudioSource;
    Ref<Animator> m_Animator;
    Ref<Inventory> m_Inventory;
};

/// A component that belongs to the entity on its own object or above it.
class LivingEntityComponent : public Component {
public:
    /// Empty when there is none.
    Ref<LivingEntity> Entity() const;

    /// Called from the entity's start, even on an inactive object.
    virtual void OnEntityStart() {}

private:
    mutable Ref<LivingEntity> m_Entity;
};

}  // namespace hg

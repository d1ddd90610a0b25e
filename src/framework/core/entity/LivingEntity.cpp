/*
 * Starts a living entity and its components in a fixed order, and lets a component find its
 * entity. The hitboxes are gathered first, so that OnEntityStart can already use the list.
 */
#include "framework/core/entity/LivingEntity.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/entity/Hitbox.h"
#include "framework/items/Inventory.h"

namespace hg {

void LivingEntity::Describe(Type<LivingEntity>& type) {
    type.Field("m_AudioSource", &LivingEntity::m_AudioSource);
    type.Field("m_Animator", &LivingEntity::m_Animator);
    type.Field("m_Inventory", &LivingEntity::m_Inventory);
    type.State("Health", &LivingEntity::Health);
    type.State("Radiation", &LivingEntity::Radiation);
    type.State("IsGrounded", &LivingEntity::IsGrounded);
    type.State("Velocity", &LivingEntity::Velocity);
    type.State("LookDirection", &LivingEntity::LookDirection);
}

void LivingEntity::OnStart() {
    Hitboxes = Object().GetAllInChildren<Hitbox>();
    // Inactive objects are included here, unlike for the hitboxes, so a component that is switched
    // on later has already had its call.
    for (const auto& component : Object().GetAllInChildren<LivingEntityComponent>(Inactive::Include))
        component->OnEntityStart();
}

Ref<LivingEntity> LivingEntityComponent::Entity() const {
    // An empty result is not kept, so the search is repeated on the next call. Once found, the
    // entity stays the answer even if the component moves under another one.
    if (!m_Entity)
        m_Entity = Object().GetInParents<LivingEntity>();
    return m_Entity;
}

}  // namespace hg

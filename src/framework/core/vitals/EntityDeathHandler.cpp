/*
 * Listens to the entity's health and carries out the death in a single call: sound, animation,
 * switching parts off, timed removal and, last, the `Death` message. Only the removal waits for
 * the timer.
 */
#include "framework/core/vitals/EntityDeathHandler.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace hg {

void EntityDeathHandler::Describe(Type<EntityDeathHandler>& type) {
    type.Field("m_AudioSource", &EntityDeathHandler::m_AudioSource);
    type.Field("m_DeathAudio", &EntityDeathHandler::m_DeathAudio);
    type.Field("m_ObjectsToDisable", &EntityDeathHandler::m_ObjectsToDisable);
    type.Field("m_BehavioursToDisable", &EntityDeathHandler::m_BehavioursToDisable);
    type.Field("m_CollidersToDisable", &EntityDeathHandler::m_CollidersToDisable);
    type.Field("m_EnableDeathAnim", &EntityDeathHandler::m_EnableDeathAnim);
    type.Field("m_Animator", &EntityDeathHandler::m_Animator);
    type.Field("m_DestroyTimer", &EntityDeathHandler::m_DestroyTimer);
}

void EntityDeathHandler::OnCreate() {
    Entity()->Health.AddChangeListener({this, &EntityDeathHandler::OnChanged_Health});
}

void EntityDeathHandler::OnChanged_Health(float health) {
    // The exact comparison works because `GenericVitals` clamps health at 0: a health of 5 that
    // takes 30 ends at 0, not at -25.
    if (health != 0.0f)
        return;
    m_DeathAudio.Play(ItemSelection::Method::Random, m_AudioSource);
    // Comes before `SwitchPartsOff`, which destroys any animator listed among the behaviours.
    if (m_EnableDeathAnim && m_Animator)
        m_Animator->SetTrigger("Die");
    SwitchPartsOff();
    Object().Destroy(m_DestroyTimer);
    Entity()->Death.Send();
}

void EntityDeathHandler::SwitchPartsOff() const {
    for (const Ref<SceneObject>& object : m_ObjectsToDisable)
        object->SetActive(false);
    for (const Ref<Component>& behaviour : m_BehavioursToDisable) {
        // Decided by the actual type, since the list holds plain components. Everything that is
        // not an animator is only disabled, and stays on the corpse until the object goes.
        if (dynamic_cast<Animator*>(behaviour.Get()))
            behaviour->Destroy();
        else
            behaviour->SetEnabled(false);
    }
    for (const Ref<Collider>& collider : m_CollidersToDisable)
        collider->SetEnabled(false);
}

}  // namespace hg

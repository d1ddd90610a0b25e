#pragma once

#include "framework/core/entity/LivingEntity.h"
#include "framework/core/sound/SoundPlayer.h"

namespace hg {

class Collider;

/// Makes a corpse of an entity other than the player when its health reaches 0, and later removes it.
class EntityDeathHandler final : public LivingEntityComponent {
public:
    static void Describe(Type<EntityDeathHandler>& type);

private:
    void OnCreate() override;

    void OnChanged_Health(float health);
    void SwitchPartsOff() const;

    Ref<AudioSource> m_AudioSource;
    SoundPlayer m_DeathAudio;

    // No entry may be empty.
    std::vector<Ref<SceneObject>> m_ObjectsToDisable;
    std::vector<Ref<Component>> m_BehavioursToDisable;  ///< An animator among them is destroyed.
    std::vector<Ref<Collider>> m_CollidersToDisable;

    bool m_EnableDeathAnim = false;
    Ref<Animator> m_Animator;
    float m_DestroyTimer = 0.0f;  ///< Seconds.
};

}  // namespace hg

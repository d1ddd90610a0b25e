#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"
#include "framework/core/entity/HealthEventData.h"

namespace hg {

/// A monster's health. Damage reaches it through the hit zones below its object.
class HealthController final : public Component {
public:
    static void Describe(Type<HealthController>& type);

    void TakeDamage(const HealthEventData& data);
    bool IsDead() const { return m_isDead; }

    float Health = 100.0f;           ///< Writing 0 or less kills on the next frame.
    bool CanChangeHP = true;         ///< While off, hits do no harm but are still reported.
    Hook<> OnDead;                   ///< Once, just before `IsDead` turns true.
    Hook<HealthEventData> OnDamage;  ///< Not for the killing hit.

private:
    void OnFrame() override;
    void Die();

    bool m_isDead = false;
};

}  // namespace hg

#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "framework/core/game/WorldLinks.h"

namespace hg {

class HealthController;

/// A hit zone: it sits beside a collider of a monster's body and passes damage on to the health above it.
class VulnerableChunk final : public Component, public IHitZone {
public:
    static void Describe(Type<VulnerableChunk>& type);

    void TakeDamage(HealthEventData data) const;
    void TakeShot(const HealthEventData& data) override;

    Ref<HealthController> Core;  ///< Without one, hits do nothing.

private:
    void OnValidate() override { FindCore(); }
    void OnStart() override { FindCore(); }
    void FindCore();

    float damageModifer = 1.0f;
};

}  // namespace hg

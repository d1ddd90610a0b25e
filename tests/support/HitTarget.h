#pragma once

#include "engine/scene/Component.h"
#include "framework/core/entity/HealthEventData.h"
#include "framework/core/game/WorldLinks.h"

#include <vector>

namespace hg {

/// Something to hit that only keeps what reached it: blows and other damage apart from a gun's shots.
class HitTarget final : public Component, public IDamageable, public IHitZone {
public:
    void TakeDamage(const HealthEventData& data) override { Damages.push_back(data); }
    void TakeShot(const HealthEventData& data) override { Shots.push_back(data); }
    Ref<LivingEntity> GetEntity() const override { return nullptr; }

    std::vector<HealthEventData> Damages;
    std::vector<HealthEventData> Shots;
};

}  // namespace hg

#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "shell/game/Difficulty.h"

namespace hg {

class RadiationDisplayer;

/// Irradiates the player, and shows the radiation effect meanwhile.
class RadiationZone final : public Component, public IComplicationReciever {
public:
    enum class RadiationEntryType {
        Shpere,     ///< Around the object, and stronger toward it.
        Collision,  ///< At full strength, while the player stands on a collider of the object itself.
    };

    static void Describe(Type<RadiationZone>& type);

    void SetupComplication(ComplicationType diffusity) override;

    bool NeedPlayerDamage() const;
    /// 0 without a player.
    float DistanceToPlayer() const;
    /// From 0 at the centre to 1 at the edge and beyond.
    float DistancePercent() const;

private:
    void OnStart() override;
    void OnFrame() override;

    bool _isSpherical() const { return _entryType == RadiationEntryType::Shpere; }
    bool _isCollision() const { return _entryType == RadiationEntryType::Collision; }
    void FindPlayer();
    void FindEffect();
    void CheckPlayerEntry();
    void DamagePlayerWithDelay();

    Ref<Transform> _player;
    Curve _damageBehaviour = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);  ///< The share of a dose, from edge to centre.
    float _maxDamage = 5.0f;
    float _damageDistance = 15.0f;
    float _damageRateInSec = 0.15f;  ///< The least time between two doses.
    float _raycastLength = 2.0f;
    LayerMask _raycastMask;
    RadiationEntryType _entryType = RadiationEntryType::Shpere;
    ChangableValue damaging;
    float lastTimeDamage = 0.0f;  ///< 0 before the first dose.
    Ref<RadiationDisplayer> _effect;
    bool _entryPlayer = false;
};

void Describe(EnumType<RadiationZone::RadiationEntryType>& type);

}  // namespace hg

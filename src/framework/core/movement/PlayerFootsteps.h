#pragma once

#include "engine/scene/Layers.h"
#include "framework/core/entity/Player.h"

namespace hg {

enum class SurfaceEffects;

/// Plays the effects of steps and landings on whatever is underfoot.
class PlayerFootsteps final : public PlayerComponent {
public:
    static void Describe(Type<PlayerFootsteps>& type);

private:
    void OnStart() override;

    void PlayFootstep();
    void On_FallImpact(float speed);
    float StepVolume() const;
    void SpawnOnGround(SurfaceEffects effect, float volume) const;

    LayerMask m_GroundMask;
    float m_RaycastDistance = 0.2f;       ///< Metres, from a little above the feet.
    float m_FallImpactThreeshold = 3.0f;  ///< Metres per second. A slower landing is silent.
    float m_WalkVolume = 1.0f;
    float m_CrouchVolume = 1.0f;
    float m_RunVolume = 1.0f;
};

}  // namespace hg

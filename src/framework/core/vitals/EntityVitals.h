#pragma once

#include "framework/core/sound/SoundPlayer.h"
#include "framework/core/vitals/GenericVitals.h"

namespace hg {

/// The vitals of something with a body, which is hurt by falls and flinches when it is hit.
class EntityVitals : public GenericVitals {
public:
    static void Describe(Type<EntityVitals>& type);

protected:
    void OnCreate() override;

    virtual void OnChanged_Health(float health);
    virtual void OnChanged_Radiation(float /*radiation*/) {}

    /// Plays the hurt sound, unless the last one was too recent.
    void Scream();

private:
    void On_FallImpact(float speed);

    float m_MinFallSpeed = 4.0f;   ///< Metres per second. A slower landing is harmless.
    float m_MaxFallSpeed = 15.0f;  ///< The landing that asks for all of the health.
    SoundPlayer m_HurtAudio;
    float m_TimeBetweenScreams = 1.0f;
    SoundPlayer m_FallDamageAudio;
    Ref<Animator> m_Animator;
    float m_GetHitMax = 30.0f;  ///< The loss of health that gives a full flinch.
    float m_NextTimeCanScream = 0.0f;
};

}  // namespace hg

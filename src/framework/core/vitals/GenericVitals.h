#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/entity/LivingEntity.h"

namespace hg {

/// The share of each kind of damage that is shrugged off. Nothing resists radiation.
class DamageResistance {
public:
    static void Describe(Type<DamageResistance>& type);

    float GetDamageResistance(const HealthEventData& data) const;

private:
    float m_GenericResistance = 0.1f;
    float m_CutResistance = 0.1f;
    float m_HitResistance = 0.1f;
    float m_StabResistance = 0.1f;
    float m_BulletResistance = 0.1f;
};

/// How health or stamina comes back by itself.
class StatRegenData {
public:
    static void Describe(Type<StatRegenData>& type);

    bool Enabled() const { return m_Enabled; }
    bool IsPaused() const { return Time::Now() < m_NextRegenTime; }
    bool CanRegenerate() const { return m_Enabled && !IsPaused(); }

    /// This frame's gain.
    float RegenDelta() const { return m_Speed * Time::Delta(); }

    void Pause() { m_NextRegenTime = Time::Now() + m_Pause; }

private:
    bool m_Enabled = true;
    float m_Pause = 2.0f;   ///< Seconds.
    float m_Speed = 10.0f;  ///< Per second.
    float m_NextRegenTime = 0.0f;
};

/// The rules of an entity's health and radiation. Radiation takes its amount off the top of the health,
/// and the dead refuse every change.
class GenericVitals : public LivingEntityComponent {
public:
    static void Describe(Type<GenericVitals>& type);

    /// Whether a change is this frame's health coming back by itself.
    bool IsRegeneration(const HealthEventData& data) const { return data.Delta == m_HealthRegeneration.RegenDelta(); }

protected:
    void OnStart() override;
    void OnFrame() override;

    virtual bool Try_ChangeHealth(const HealthEventData& data);
    virtual bool Try_ChangeRadiation(const RadiationEventData& data);

    void BecomeTryer();
    bool IsDead() const { return Entity()->Health.Is(0.0f); }

    /// Also lowers the health to what the radiation leaves, and kills at a full dose.
    void SetRadiation(float radiation);

    Ref<AudioSource> m_AudioSource;

private:
    DamageResistance m_DamageResistance;
    float m_MaxHealth = 100.0f;  ///< To start with. Any change holds the health to 100 again.
    StatRegenData m_HealthRegeneration;
    float m_HealthDelta = 0.0f;  ///< Kept for data that sets it; nothing reads it.
};

}  // namespace hg

#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Hook.h"
#include "framework/equipment/thrown/Projectile.h"

namespace hg {

class Explosion;
class LingeringFire;

/// A grenade or a fire bottle: once launched it counts down, at once or from the first thing it hits, then leaves its
/// blast and its fire behind and is gone.
class Explosive final : public Projectile, public IContactListener {
public:
    static void Describe(Type<Explosive>& type);

    /// Ignored once it has been launched.
    void Launch(const Ref<LivingEntity>& launcher) override;

    bool IsDetonating() const { return m_IsDetonating; }

private:
    void OnContact(const Contact& contact) override;
    Routine Countdown(Ref<LivingEntity> detonator);
    void Detonate(const Ref<LivingEntity>& detonator);

    bool m_DetonateOnImpact = false;     ///< The countdown starts at the first impact instead of at the launch.
    float m_DetonationDelay = 1.5f;      ///< Seconds of countdown.
    Ref<SceneObject> m_ObjectToDisable;  ///< Hidden when the countdown starts.
    Ref<Explosion> m_Explosion;          ///< A child, left in place when it goes off.
    Ref<LingeringFire> m_LingeringFire;  ///< A child, optional.
    Hook<> m_OnExplosiveLaunched;
    Ref<LivingEntity> m_Detonator;  ///< Who launched it, kept until the impact.
    bool m_IsDetonating = false;
};

}  // namespace hg

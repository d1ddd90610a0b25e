/*
 * Runs a thrown explosive from launch to blast. Launch arms it once and either starts the
 * countdown or leaves that to the first contact. Countdown hides the chosen object, waits and
 * calls Detonate, which releases the blast and the fire as objects of their own before destroying
 * the projectile.
 */
#include "framework/core/damage/Explosive.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Wait.h"
#include "framework/core/damage/Explosion.h"
#include "framework/core/damage/LingeringFire.h"

namespace hg {

void Explosive::Describe(Type<Explosive>& type) {
    type.Base<Projectile>();
    type.Field("m_DetonateOnImpact", &Explosive::m_DetonateOnImpact);
    type.Field("m_DetonationDelay", &Explosive::m_DetonationDelay);
    type.Field("m_ObjectToDisable", &Explosive::m_ObjectToDisable);
    type.Field("m_Explosion", &Explosive::m_Explosion);
    type.Field("m_LingeringFire", &Explosive::m_LingeringFire);
    type.Field("m_OnExplosiveLaunched", &Explosive::m_OnExplosiveLaunched);
    type.State("IsDetonating", &Explosive::IsDetonating);
}

void Explosive::Launch(const Ref<LivingEntity>& launcher) {
    if (m_IsDetonating)
        return;
    // Set before the hook runs, so a listener that calls Launch again is ignored.
    m_IsDetonating = true;
    m_OnExplosiveLaunched.Invoke();
    if (m_DetonateOnImpact)
        m_Detonator = launcher;
    else
        StartRoutine(Countdown(launcher));
}

void Explosive::OnContact(const Contact&) {
    // A contact before the launch does nothing, because the explosive is not armed yet.
    if (m_IsDetonating && m_DetonateOnImpact)
        StartRoutine(Countdown(m_Detonator));
}

// The Ref is taken by value, so the routine holds its own copy across the wait, whatever becomes
// of the caller's.
Routine Explosive::Countdown(Ref<LivingEntity> detonator) {
    // Later impacts must not start a second countdown.
    m_DetonateOnImpact = false;
    if (m_ObjectToDisable)
        m_ObjectToDisable->SetActive(false);
    co_await Wait::Seconds(m_DetonationDelay);
    Detonate(detonator);
}

void Explosive::Detonate(const Ref<LivingEntity>& detonator) {
    if (m_Explosion) {
        SceneObject& blast = m_Explosion->Object();
        // Detached so that the blast is not destroyed along with the projectile at the end of this
        // method.
        blast.GetTransform().SetParent(nullptr);
        blast.SetActive(true);
        m_Explosion->Explode(detonator);
    }
    if (m_LingeringFire) {
        SceneObject& fire = m_LingeringFire->Object();
        fire.GetTransform().SetParent(nullptr);
        // The projectile may have come to rest at any angle, and the fire should not keep that
        // tilt.
        fire.GetTransform().SetRotation(Quaternion());
        fire.SetActive(true);
        m_LingeringFire->StartFire();
    }
    Object().Destroy();
}

}  // namespace hg

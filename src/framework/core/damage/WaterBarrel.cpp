/*
 * Turns hits into leaks, and leaks into lost water and weight. TakeDamage adds a particle system
 * for each hit it accepts, and OnFrame drains the barrel by the number of those entries until
 * nothing is left. Both depend on the quantity that OnStart fills, so a hit before the start finds
 * the barrel empty and opens no leak.
 */
#include "framework/core/damage/WaterBarrel.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace hg {

void WaterBarrel::Describe(Type<WaterBarrel>& type) {
    type.Field("m_AudioSource", &WaterBarrel::m_AudioSource);
    type.Field("m_Rigidbody", &WaterBarrel::m_Rigidbody);
    type.Field("m_MassWithoutWater", &WaterBarrel::m_MassWithoutWater);
    type.Field("m_WaterFX", &WaterBarrel::m_WaterFX);
    type.Field("m_WaterQuantity", &WaterBarrel::m_WaterQuantity);
    type.Field("m_DefaultStartSpeed", &WaterBarrel::m_DefaultStartSpeed);
    type.State("CurrentWaterQuantity", &WaterBarrel::CurrentWaterQuantity);
    type.State("LeakCount", &WaterBarrel::LeakCount);
}

void WaterBarrel::OnStart() {
    m_CurrentWaterQuantity = m_WaterQuantity;
    if (m_Rigidbody)
        m_InitialMass = m_Rigidbody->Mass();
}

void WaterBarrel::TakeDamage(const HealthEventData& data) {
    if (m_CurrentWaterQuantity <= 0.0f || data.HitPoint == Vector3() || data.HitDirection == Vector3() || !m_WaterFX)
        return;
    // Without a surface normal the leak faces back along the hit: a direction of (0, 0, 1) gives a
    // facing of (0, 0, -1).
    const Vector3 facing = data.HitNormal != Vector3() ? data.HitNormal : -data.HitDirection;
    const Ref<ParticleSystem> leak = Objects::Copy(
        *m_WaterFX, {.Parent = GetTransform(), .Position = data.HitPoint, .Rotation = LookRotation(facing)});
    m_WaterLeaks.push_back(leak);
    // Entries are never removed, so the size is 1 only after the first leak and later hits do not
    // start the sound again.
    if (m_WaterLeaks.size() == 1 && m_AudioSource)
        m_AudioSource->Play();
}

void WaterBarrel::OnFrame() {
    if (m_CurrentWaterQuantity > 0.0f && !m_WaterLeaks.empty())
        Drain();
}

void WaterBarrel::Drain() {
    // Kept at or above nothing, so that an empty barrel weighs what the barrel alone does.
    m_CurrentWaterQuantity =
        std::max(m_CurrentWaterQuantity - Time::Delta() * static_cast<float>(m_WaterLeaks.size()), 0.0f);
    // With 10 units, three leaks and a frame of 0.1 s, 9.7 units are left and the fullness is
    // 0.97. At a default speed of 2 the leaks then run at 1.94.
    const float fullness = m_WaterQuantity > 0.0f ? m_CurrentWaterQuantity / m_WaterQuantity : 0.0f;
    const float speed = Clamp(fullness * m_DefaultStartSpeed, 0.0f, m_DefaultStartSpeed);
    for (const Ref<ParticleSystem>& leak : m_WaterLeaks) {
        if (!leak)
            continue;
        leak->SpeedMultiplier = speed;
        // Once the barrel is empty OnFrame no longer calls Drain, so the leaks and the sound have
        // to be stopped in the frame that empties it.
        if (speed <= 0.0f)
            leak->Stop();
    }
    if (speed <= 0.0f && m_AudioSource)
        m_AudioSource->Stop();
    // Linear between the two masses: 35 kg at the start and 15 kg without water give 25 kg at half
    // full.
    if (m_Rigidbody)
        m_Rigidbody->SetMass(m_MassWithoutWater + fullness * (m_InitialMass - m_MassWithoutWater));
}

}  // namespace hg

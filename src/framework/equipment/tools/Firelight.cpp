/*
 * Fades a light's intensity and range between nothing and their full values, and adds noise to the
 * intensity while it is lit. Toggle sets the target and starts the fade; OnFrame leaves the light
 * alone until that ends, as both write the intensity.
 */
#include "framework/equipment/tools/Firelight.h"

#include "engine/base/Noise.h"
#include "engine/data/Type.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"

namespace hg {
namespace {

constexpr float NoiseOffset = 3.0f;

}  // namespace

void Firelight::Describe(Type<Firelight>& type) {
    type.Field("m_ToggleDuration", &Firelight::m_ToggleDuration);
    type.Field("m_LightIntensity", &Firelight::m_LightIntensity);
    type.Field("m_LightRange", &Firelight::m_LightRange);
    type.Field("m_IntensityNoise", &Firelight::m_IntensityNoise);
    type.Operation("Toggle", &Firelight::Toggle);
}

void Firelight::Toggle(bool on) {
    m_TargetState = on;
    // Two fades running at once would each move the light, and so double its speed.
    StopAllRoutines();
    StartRoutine(Fade());
}

void Firelight::OnCreate() {
    m_Light = Object().Get<Light>();
}

void Firelight::OnFrame() {
    if (m_IsInTransition || !m_TargetState)
        return;
    // This starts from the base value in each frame, so the noise does not pile up.
    m_Light->Intensity = m_LightIntensity + PerlinNoise(Time::Now(), Time::Now() + NoiseOffset) * m_IntensityNoise;
}

Routine Firelight::Fade() {
    m_IsInTransition = true;
    const float end = Time::Now() + m_ToggleDuration;
    while (Time::Now() < end) {
        FadeBy(Time::Delta() / m_ToggleDuration);
        co_await Wait::NextFrame();
    }

    // The fade is too slow to take off what the flicker had added, and a dead fire would keep that for good.
    m_Light->Intensity = m_TargetState ? m_LightIntensity : 0.0f;
    m_Light->Range = m_TargetState ? m_LightRange : 0.0f;
    m_IsInTransition = false;
}

void Firelight::FadeBy(float share) {
    const float target = m_TargetState ? 1.0f : 0.0f;
    // With the default settings, a frame of 0.02 seconds is a share of 0.04, which moves the
    // intensity by 0.04 and the range by 0.08.
    m_Light->Intensity = MoveTowards(m_Light->Intensity, m_LightIntensity * target, m_LightIntensity * share);
    m_Light->Range = MoveTowards(m_Light->Range, m_LightRange * target, m_LightRange * share);
}

}  // namespace hg

/*
 * Works out one brightness, range and colour each frame and gives them to every light that was
 * found at creation. The frame starts from the base values, adds the pulse and the noise, moves
 * the fade weight on and then writes the result. Playing and stopping only set flags and the
 * weight; the lights themselves are switched on in the next frame, and off when a fade-out ends.
 */
#include "framework/core/behaviours/LightEffect.h"

#include "engine/base/Noise.h"
#include "engine/data/Type.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

// Keeps a pulse with no duration from dividing by zero.
constexpr float ShortestPulse = 0.001f;

/// The share of a fade that this frame covers. A fade of no length is over at once.
float FadeStep(float seconds) {
    // A fade of 0.5 seconds moves by 0.04 in a frame of 0.02, and so takes 25 frames.
    return seconds > 0.0f ? Time::Delta() / seconds : 1.0f;
}

}  // namespace

void Describe(EnumType<LightEffect::PlayMode>& type) {
    type.Value("Once", LightEffect::PlayMode::Once);
    type.Value("Loop", LightEffect::PlayMode::Loop);
}

void LightEffect::PulseSettings::Describe(Type<PulseSettings>& type) {
    type.Field("Enabled", &PulseSettings::Enabled);
    type.Field("Mode", &PulseSettings::Mode);
    type.Field("Duration", &PulseSettings::Duration);
    type.Field("Color", &PulseSettings::Color);
    type.Field("IntensityAmplitude", &PulseSettings::IntensityAmplitude);
    type.Field("RangeAmplitude", &PulseSettings::RangeAmplitude);
    type.Field("ColorWeight", &PulseSettings::ColorWeight);
}

void LightEffect::NoiseSettings::Describe(Type<NoiseSettings>& type) {
    type.Field("Enabled", &NoiseSettings::Enabled);
    type.Field("Intensity", &NoiseSettings::Intensity);
    type.Field("Speed", &NoiseSettings::Speed);
}

void LightEffect::Describe(Type<LightEffect>& type) {
    type.Field("m_PlayOnAwake", &LightEffect::m_PlayOnAwake);
    type.Field("m_Intensity", &LightEffect::m_Intensity);
    type.Field("m_Range", &LightEffect::m_Range);
    type.Field("m_Color", &LightEffect::m_Color);
    type.Field("m_FadeInTime", &LightEffect::m_FadeInTime);
    type.Field("m_FadeOutTime", &LightEffect::m_FadeOutTime);
    type.Field("m_Pulse", &LightEffect::m_Pulse);
    type.Field("m_Noise", &LightEffect::m_Noise);
    type.State("IsPlaying", &LightEffect::IsPlaying);
    type.Operation("Play", &LightEffect::Play);
    type.Operation("Stop", &LightEffect::Stop);
}

void LightEffect::Play(bool fadeIn) {
    // An effect that is fading out no longer counts as playing, so it can be started again at
    // once.
    if (m_IsPlaying)
        return;
    m_IsPlaying = true;
    m_PulseActive = true;
    m_PulseTimer = 0.0f;
    m_FadingIn = fadeIn;
    m_Weight = fadeIn ? 0.0f : 1.0f;

    // A fade-out left over from the last time would put the new light out.
    m_FadingOut = false;
}

// With a fade, the lights stay on until `Fade` has brought the weight to 0. Without one, the
// weight drops to 0 right here and the next frame shows them dark.
void LightEffect::Stop(bool fadeOut) {
    m_IsPlaying = false;
    m_PulseActive = false;
    m_FadingOut = fadeOut;
    if (fadeOut)
        return;

    // A fade-in still under way would bring the light back for good.
    m_FadingIn = false;
    m_Weight = 0.0f;
}

void LightEffect::OnCreate() {
    // Must come before the lights are switched off, which goes through this list.
    m_Lights = Object().GetAllInChildren<Light>(Inactive::Include);
    SwitchLights(false);
    IntensityMultiplier = 1.0f;
    if (m_PlayOnAwake)
        Play(true);
}

void LightEffect::OnFrame() {
    // Starting afresh from the base values keeps pulse and noise from piling up over the frames.
    Shine shine{m_Intensity, m_Range, m_Color};
    if (m_IsPlaying && m_Pulse.Enabled && m_PulseActive)
        AddPulse(shine);
    // Only a finished single pulse gets here. With pulses disabled the flag stays set, and the
    // effect plays until it is stopped.
    if (m_IsPlaying && !m_PulseActive)
        Stop(true);
    if (m_LightsEnabled && m_Noise.Enabled)
        AddNoise(shine);

    // Comes before the lights are shown, so that they get this frame's weight, and a fade-out that
    // ends now leaves nothing to show.
    Fade();
    if (m_IsPlaying && !m_LightsEnabled)
        SwitchLights(true);
    if (m_LightsEnabled)
        Show(shine);
}

void LightEffect::AddPulse(Shine& shine) {
    const float phase = m_PulseTimer / std::max(m_Pulse.Duration, ShortestPulse);
    // A sine moved to start at its lowest point: 0 at the start, 1 halfway and 0 again at the end.
    // With a duration of 2, the pulse is 0.5 after half a second.
    const float pulse = (std::sin((2.0f * phase - 0.5f) * Pi) + 1.0f) * 0.5f;
    shine.Color = Lerp(m_Color, m_Pulse.Color, pulse * m_Pulse.ColorWeight);
    // At the peak, an intensity of 2 with an amplitude of 0.5 gains 1.
    shine.Intensity += m_Intensity * pulse * m_Pulse.IntensityAmplitude;
    shine.Range += m_Range * pulse * m_Pulse.RangeAmplitude;

    m_PulseTimer += Time::Delta();
    if (m_PulseTimer > m_Pulse.Duration) {
        m_PulseTimer = 0.0f;
        // After a single pulse this turns false, and `OnFrame` starts the fade-out in the same
        // frame.
        m_PulseActive = m_Pulse.Mode == PlayMode::Loop;
    }
}

void LightEffect::AddNoise(Shine& shine) const {
    const float noise = PerlinNoise(Time::Now() * m_Noise.Speed, 0.0f) * m_Noise.Intensity;
    // The share is of the base values, so the flicker does not grow with the pulse.
    shine.Intensity += m_Intensity * noise;
    shine.Range += m_Range * noise;
}

void LightEffect::Fade() {
    // A fade-in goes first: a fade-out asked for meanwhile waits until the weight has reached 1.
    if (m_FadingIn) {
        m_Weight = MoveTowards(m_Weight, 1.0f, FadeStep(m_FadeInTime));
        // The exact comparison relies on `MoveTowards` stopping right at its target.
        m_FadingIn = m_Weight != 1.0f;
    } else if (m_FadingOut) {
        m_Weight = MoveTowards(m_Weight, 0.0f, FadeStep(m_FadeOutTime));
        m_FadingOut = m_Weight != 0.0f;
        if (!m_FadingOut)
            SwitchLights(false);
    }
}

void LightEffect::SwitchLights(bool enabled) {
    m_LightsEnabled = enabled;
    for (const Ref<Light>& light : m_Lights) {
        light->SetEnabled(enabled);
        // Clears the old brightness, so that a light does not flash with it when it is switched on
        // again.
        light->Intensity = 0.0f;
    }
}

void LightEffect::Show(const Shine& shine) const {
    for (const Ref<Light>& light : m_Lights) {
        // The weight dims only the intensity; range and colour are passed on unfaded.
        light->Intensity = IntensityMultiplier * shine.Intensity * m_Weight;
        light->Range = shine.Range;
        light->Color = shine.Color;
    }
}

}  // namespace hg

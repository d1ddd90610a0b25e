#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace hg {

class Light;

/// Fades, pulses and flickers all the lights on and below its object.
class LightEffect final : public Component {
public:
    enum class PlayMode { Once, Loop };

    /// Swells and dies down over `Duration`. The amplitudes are shares of the base values.
    struct PulseSettings {
        static void Describe(Type<PulseSettings>& type);

        bool Enabled = false;
        PlayMode Mode = PlayMode::Once;
        float Duration = 0.0f;  ///< Seconds.
        hg::Color Color = Colors::Clear;
        float IntensityAmplitude = 0.0f;
        float RangeAmplitude = 0.0f;
        float ColorWeight = 0.0f;
    };

    struct NoiseSettings {
        static void Describe(Type<NoiseSettings>& type);

        bool Enabled = false;
        float Intensity = 0.05f;  ///< A share of the base intensity and range.
        float Speed = 1.0f;
    };

    static void Describe(Type<LightEffect>& type);

    bool IsPlaying() const { return m_IsPlaying; }

    /// Ignored while it plays.
    void Play(bool fadeIn);
    void Stop(bool fadeOut);

    float IntensityMultiplier = 1.0f;

private:
    /// What the lights are given in one frame, before the fade.
    struct Shine {
        float Intensity;
        float Range;
        hg::Color Color;
    };

    void OnCreate() override;
    void OnFrame() override;

    void AddPulse(Shine& shine);
    void AddNoise(Shine& shine) const;
    void Fade();
    void SwitchLights(bool enabled);
    void Show(const Shine& shine) const;

    bool m_PlayOnAwake = false;
    float m_Intensity = 1.0f;
    float m_Range = 1.0f;
    Color m_Color{1.0f, 0.92156863f, 0.015686275f};
    float m_FadeInTime = 0.5f;   ///< Seconds.
    float m_FadeOutTime = 0.5f;  ///< Seconds.
    PulseSettings m_Pulse;
    NoiseSettings m_Noise;

    bool m_IsPlaying = false;
    bool m_LightsEnabled = false;
    float m_Weight = 0.0f;
    bool m_FadingIn = false;
    bool m_FadingOut = false;
    std::vector<Ref<Light>> m_Lights;
    bool m_PulseActive = false;
    float m_PulseTimer = 0.0f;
};

void Describe(EnumType<LightEffect::PlayMode>& type);

}  // namespace hg

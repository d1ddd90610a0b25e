#pragma once

#include "engine/scene/Component.h"

namespace hg {

class Light;

/// Fades the light on its own object up or down, and lets it flicker while it burns.
class Firelight final : public Component {
public:
    static void Describe(Type<Firelight>& type);

    /// A fade under way turns round where it is.
    void Toggle(bool on);

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine Fade();
    void FadeBy(float share);

    float m_ToggleDuration = 0.5f;  ///< Seconds; with 0 it switches at once.
    float m_LightIntensity = 1.0f;
    float m_LightRange = 2.0f;      ///< Metres.
    float m_IntensityNoise = 1.0f;  ///< The most that the flicker adds.
    Ref<Light> m_Light;
    bool m_IsInTransition = false;
    bool m_TargetState = false;
};

}  // namespace hg

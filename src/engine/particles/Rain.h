#pragma once

#include "engine/base/Curve.h"
#include "engine/particles/RainCover.h"
#include "engine/scene/Component.h"

#include <vector>

namespace hg {

class AudioSource;

/// One of the sounds that rain is mixed from.
struct RainLoop {
    static void Describe(Type<RainLoop>& type);

    Ref<AudioSource> Source;
    Curve Volume;  ///< By the rain's intensity.
};

/// Rain around the main camera, wherever that goes, and its sound. What is seen of it are the `RainSprites` below it.
/// It does not fall under anything that has a collider.
class Rain final : public Component {
public:
    static void Describe(Type<Rain>& type);

    /// From 0, none, to 1, a downpour. It is clamped, and NaN is 0.
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity);

    /// Muted rain is neither seen nor heard, and keeps its intensity.
    bool IsMuted() const { return m_isMuted; }
    void SetMuted(bool muted) { m_isMuted = muted; }

    /// The intensity as it shows: 0 while muted or disabled.
    float Strength() const { return IsRunning() && !m_isMuted ? m_intensity : 0.0f; }

    const RainCover& Cover() const { return m_cover; }

private:
    void OnLateFrame() override;
    void OnDisable() override { MixLoops(); }

    void FollowCamera();
    void MixLoops() const;

    float m_intensity = 0.5f;
    bool m_isMuted = false;
    LayerMask m_coverLayers = LayerMask::Everything();
    std::vector<RainLoop> m_loops;
    float m_shelteredVolume = 0.45f;  ///< What is left of the sound under a roof.

    RainCover m_cover;
    float m_shelter = 0.0f;  ///< Eases from 0 in the open to 1 under a roof.
};

}  // namespace hg

#pragma once

#include "engine/render/Quality.h"
#include "engine/render/View.h"

#include <optional>
#include <span>
#include <vector>

namespace hg {

class Light;

/// A point or spot light that reaches into the view.
struct Lamp {
    Vector3 Position;
    float Range = 0.0f;
    Vector3 Radiance;  ///< Linear.
    Vector3 Direction;
    float HalfAngle = 0.0f;  ///< Radians; 0 for a point light.
    bool WantsShadow = false;
    bool IsTorch = false;  ///< The nearest that wants one. It comes first in every draw that it reaches.
};

/// A ball of lit fog.
struct Glow {
    Vector3 Position;
    float Radius = 0.0f;
    Vector3 Color;  ///< At its heart, as it is seen.
};

/// The lamps of one draw, as "shaders/include/lighting.glsl" takes them. Unused slots are dark.
struct LampSet {
    static constexpr int VectorsPerLamp = 3;

    std::array<Vector4, QualityLevel::MaxLampsPerDraw * VectorsPerLamp> Vectors;
    int Count = 0;
    bool HasShadow = false;  ///< Cast by the first.
};

/// The lights that count in this frame.
class FrameLights {
public:
    void Gather(const View& view, const QualityLevel& quality);

    Vector3 MoonDirection() const { return m_moonDirection; }  ///< Toward it.
    Vector3 MoonRadiance() const { return m_moonRadiance; }
    std::span<const Glow> Glows() const { return m_glows; }

    /// What the lamp with the shadow sees, if there is one.
    const std::optional<View>& ShadowView() const { return m_shadowView; }

    /// The lamps that light a box most brightly.
    LampSet LampsFor(const Bounds& bounds) const;

    /// Whether a glow may lie between the eye and any of a box.
    bool IsBehindGlow(const Bounds& bounds) const;

private:
    void AddLamp(const Light& light, const View& view);
    void AddGlow(const Light& light, const View& view);
    void KeepBrightestGlows(int count);
    void ChooseTorch(bool hasShadow);

    Vector3 m_eye;
    Vector3 m_moonDirection;
    Vector3 m_moonRadiance;
    std::vector<Lamp> m_lamps;
    std::vector<Glow> m_glows;
    std::optional<View> m_shadowView;
    int m_lampsPerDraw = 1;
};

}  // namespace hg

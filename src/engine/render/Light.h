#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace hg {

template <class E>
class EnumType;

enum class LightKind { Point, Spot, Directional };
void Describe(EnumType<LightKind>& type);

/// A lamp, or the moon. Spot and directional lights shine along their forward axis. Of several directional lights only
/// the brightest counts.
class Light final : public Component {
public:
    static void Describe(Type<Light>& type);

    LightKind Kind = LightKind::Point;
    hg::Color Color = Colors::White;
    float Intensity = 1.0f;
    float Range = 10.0f;      ///< Metres at which a lamp has faded to nothing.
    float SpotAngle = 50.0f;  ///< Degrees across the whole cone.

    /// Metres of fog that glow around a lamp. A glow goes through walls, so keep it within its room.
    float GlowRadius = 0.0f;

    /// A landmark's lamp, whose glow shows as far as landmarks do (see `Atmosphere::FarSight`) and not only within the
    /// fog's end.
    bool SeenFromAfar = false;

    /// For spot lights. Only the one nearest to the camera gets a shadow, and only where the quality level allows.
    bool CastsShadow = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hg

/*
 * Packs the camera, atmosphere and lights of one view into matrices and four-part vectors for the
 * shaders. Spare fourth parts carry other values, such as the clock beside the eye or the lens's
 * half extent beside the camera's axes. The lights must have been gathered before a block is
 * built.
 */
#include "engine/render/passes/ViewBlock.h"

#include "engine/render/Atmosphere.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace hg {
namespace {

/// Seconds after which the shaders' clock starts again, before single precision makes it jerky.
constexpr double ClockPeriod = 3600.0;
// Keeps the division in FogShapeOf finite when fog ends where it starts, or before; the inverse is
// then 100.
constexpr float MinFogDepth = 0.01f;

Vector4 Channels(Color color) {
    return {color.R, color.G, color.B, color.A};
}

// Holds the inverse of the depth, so that shaders can multiply: fog from 10 to 60 gives 0.02.
// Without fog it is 0.
Vector4 FogShapeOf(const Atmosphere& atmosphere) {
    if (!atmosphere.HasFog)
        return {0.0f, 0.0f, 0.0f, 1.0f};
    const float depth = std::max(atmosphere.FogEnd - atmosphere.FogStart, MinFogDepth);
    return {atmosphere.FogStart, 1.0f / depth, std::max(atmosphere.GroundMist, 0.0f),
            std::max(atmosphere.FarSight, 1.0f)};
}

}  // namespace

ViewBlock::ViewBlock(const View& view, const FrameLights& lights) : WorldToClip(view.WorldToClip()) {
    if (lights.ShadowView())
        WorldToShadow = lights.ShadowView()->WorldToClip();

    const Vector2 halfExtent = view.GetLens().HalfExtent;
    // The remainder is taken in double precision and narrowed afterwards: 7205.5 seconds become
    // 5.5.
    EyeAndTime = Vector4(view.Eye(), static_cast<float>(std::fmod(Time::PreciseNow(), ClockPeriod)));
    CameraRight = Vector4(view.Rotation() * Axis::Right, halfExtent.x);
    CameraUp = Vector4(view.Rotation() * Axis::Up, halfExtent.y);
    CameraForward = Vector4(view.Rotation() * Axis::Forward, 0.0f);

    const Atmosphere& atmosphere = Atmosphere::Current();
    AmbientLight = Channels(ToLinear(atmosphere.AmbientLight));
    ProbeLight = Channels(ToLinear(atmosphere.ProbeLight));
    MoonDirection = Vector4(lights.MoonDirection(), 0.0f);
    MoonLight = Vector4(lights.MoonRadiance(), 0.0f);
    // Alpha is not an opacity here but tells the shaders whether there is a sky.
    FogColor = Channels(atmosphere.FogColor.WithAlpha(atmosphere.HasSky ? 1.0f : 0.0f));
    FogShape = FogShapeOf(atmosphere);
    Weather = {atmosphere.Exposure, Clamp01(atmosphere.Wetness), Clamp01(atmosphere.Cloudiness), 0.0f};

    for (std::size_t index = 0; index < lights.Glows().size(); ++index) {
        const Glow& glow = lights.Glows()[index];
        // Dividing all four parts measures the offset from the eye in radii and leaves the inverse
        // radius in the last: 10 away with radius 5 gives 2 and 0.2. `at` throws if there are more
        // glows than places.
        GlowPlaces.at(index) = Vector4(glow.Position - view.Eye(), 1.0f) / glow.Radius;
        GlowColors.at(index) = Vector4(glow.Color, 0.0f);
    }
}

}  // namespace hg

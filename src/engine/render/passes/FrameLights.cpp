#include "engine/render/passes/FrameLights.h"

#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace hg {
namespace {

constexpr float MinSpotAngle = 1.0f;
constexpr float MaxSpotAngle = 170.0f;
constexpr float ShadowNear = 0.15f;

/// The part of a cone's angle that is fully lit. The rest is its soft rim.
constexpr float ConeCore = 0.3f;

/// The intensity at which a glow is half as bright as it can get.
constexpr float GlowHalfIntensity = 1.5f;

/// A landmark's glow grows by this share of its radius toward the end of its reach.
constexpr float FarGlowSpread = 1.5f;

/// Lamp weight falls with distance as in the shader.
constexpr float FalloffSteepness = 20.0f;

Vector3 RadianceOf(const Light& light) {
    const Color linear = ToLinear(light.Color);
    return Vector3(linear.R, linear.G, linear.B) * light.Intensity;
}

bool ConeTouches(const Lamp& lamp, const Bounds& bounds) {
    const Vector3 offset = bounds.Center() - lamp.Position;
    const float along = Dot(offset, lamp.Direction);
    const float across = Length(offset - lamp.Direction * along);
    return across * std::cos(lamp.HalfAngle) - along * std::sin(lamp.HalfAngle) <= Length(bounds.Extents());
}

/// Roughly how bright a lamp is where a box is nearest to it; 0 when it does not reach.
float WeightOf(const Lamp& lamp, const Bounds& bounds) {
    const float depth = LengthSquared(bounds.ClosestPoint(lamp.Position) - lamp.Position) / (lamp.Range * lamp.Range);
    if (depth >= 1.0f || (lamp.HalfAngle > 0.0f && !ConeTouches(lamp, bounds)))
        return 0.0f;
    if (lamp.IsTorch)
        return std::numeric_limits<float>::max();
    return Length(lamp.Radiance) * (1.0f - depth) / (1.0f + FalloffSteepness * depth);
}

/// The cone is packed so that one multiply-add turns the cosine into 0 at its rim and 1 at its core.
void Append(LampSet& set, const Lamp& lamp) {
    Vector4 cone(0.0f, 0.0f, 0.0f, 1.0f);
    if (lamp.HalfAngle > 0.0f) {
        const float rim = std::cos(lamp.HalfAngle);
        cone = Vector4(-lamp.Direction, -rim) / (std::cos(lamp.HalfAngle * ConeCore) - rim);
    }
    const std::size_t first = static_cast<std::size_t>(set.Count++) * LampSet::VectorsPerLamp;
    set.Vectors[first] = Vector4(lamp.Position, 1.0f / (lamp.Range * lamp.Range));
    set.Vectors[first + 1] = Vector4(lamp.Radiance, 0.0f);
    set.Vectors[first + 2] = cone;
}

}  // namespace

void FrameLights::Gather(const View& view, const QualityLevel& quality) {
    m_eye = view.Eye();
    m_lampsPerDraw = quality.LampsPerDraw;
    m_moonDirection = Axis::Up;
    m_moonRadiance = {};
    m_lamps.clear();
    m_glows.clear();

    for (const Light* light : RenderScene::Instance().Lights) {
        if (!IsFinite(light->Intensity) || light->Intensity <= 0.0f)
            continue;
        if (light->Kind != LightKind::Directional) {
            AddLamp(*light, view);
            AddGlow(*light, view);
        } else if (LengthSquared(RadianceOf(*light)) > LengthSquared(m_moonRadiance)) {
            m_moonRadiance = RadianceOf(*light);
            m_moonDirection = -light->GetTransform().Forward();
        }
    }
    KeepBrightestGlows(Atmosphere::Current().HasFog ? quality.Glows : 0);
    ChooseTorch(quality.ShadowSize > 0);
}

LampSet FrameLights::LampsFor(const Bounds& bounds) const {
    struct Candidate {
        const Lamp* Source = nullptr;
        float Weight = 0.0f;
    };
    std::array<Candidate, QualityLevel::MaxLampsPerDraw> slots;
    const std::span<Candidate> brightest = std::span(slots).first(static_cast<std::size_t>(m_lampsPerDraw));

    for (const Lamp& lamp : m_lamps) {
        Candidate candidate{&lamp, WeightOf(lamp, bounds)};
        for (Candidate& slot : brightest) {
            if (candidate.Weight > slot.Weight)
                std::swap(candidate, slot);
        }
    }

    LampSet set;
    for (const Candidate& slot : brightest) {
        if (slot.Source)
            Append(set, *slot.Source);
    }
    set.HasShadow = m_shadowView && set.Count > 0 && brightest.front().Source->IsTorch;
    return set;
}

bool FrameLights::IsBehindGlow(const Bounds& bounds) const {
    const Vector3 toBox = bounds.Center() - m_eye;
    const float boxRadius = Length(bounds.Extents());
    const auto halfAngle = [](Vector3 offset, float radius) {
        return Length(offset) <= radius ? 180.0f : ToDegrees(std::asin(radius / Length(offset)));
    };
    return std::any_of(m_glows.begin(), m_glows.end(), [&](const Glow& glow) {
        const Vector3 toGlow = glow.Position - m_eye;
        return Length(toBox) + boxRadius > Length(toGlow) - glow.Radius &&
               Angle(toBox, toGlow) <= halfAngle(toBox, boxRadius) + halfAngle(toGlow, glow.Radius);
    });
}

void FrameLights::AddLamp(const Light& light, const View& view) {
    const Transform& transform = light.GetTransform();
    if (!IsFinite(light.Range) || light.Range <= ShadowNear || !view.Sees(transform.Position(), light.Range))
        return;
    const bool isSpot = light.Kind == LightKind::Spot;
    m_lamps.push_back({
        .Position = transform.Position(),
        .Range = light.Range,
        .Radiance = RadianceOf(light),
        .Direction = transform.Forward(),
        .HalfAngle = isSpot ? ToRadians(Clamp(light.SpotAngle, MinSpotAngle, MaxSpotAngle)) * 0.5f : 0.0f,
        .WantsShadow = isSpot && light.CastsShadow,
    });
}

void FrameLights::AddGlow(const Light& light, const View& view) {
    const Vector3 position = light.GetTransform().Position();
    const float distance = Distance(position, m_eye);
    float radius = light.GlowRadius;
    float reach = view.Reach;
    if (light.SeenFromAfar) {
        // The fog between spreads a far lamp's light into a wider halo, which is what shows of it from afar.
        radius *= 1.0f + FarGlowSpread * Clamp01((distance - view.Reach * 0.5f) / (view.FarReach - view.Reach * 0.5f));
        reach = view.FarReach;
    }
    if (radius <= 0.0f || !view.Sees(position, radius, reach))
        return;

    // A glow is the last thing that the fog swallows, and it must be gone where culling drops it.
    const float depth = Clamp01(distance / reach);
    const float strength = (1.0f - depth * depth) * light.Intensity / (light.Intensity + GlowHalfIntensity);
    if (strength > 0.0f)
        m_glows.push_back({position, radius, Vector3(light.Color.R, light.Color.G, light.Color.B) * strength});
}

void FrameLights::KeepBrightestGlows(int count) {
    // A glow shows as much as it is bright and as wide as it looks: a landmark's beacon far off may outshine a small
    // window nearby, though never a street lamp beside the player.
    const auto prominence = [this](const Glow& glow) {
        return Length(glow.Color) * glow.Radius / std::max(Distance(glow.Position, m_eye), glow.Radius);
    };
    std::sort(m_glows.begin(), m_glows.end(),
              [&](const Glow& a, const Glow& b) { return prominence(a) > prominence(b); });
    m_glows.resize(std::min(m_glows.size(), static_cast<std::size_t>(count)));
}

void FrameLights::ChooseTorch(bool hasShadow) {
    Lamp* nearest = nullptr;
    for (Lamp& lamp : m_lamps) {
        if (lamp.WantsShadow && (!nearest || Distance(lamp.Position, m_eye) < Distance(nearest->Position, m_eye)))
            nearest = &lamp;
    }

    m_shadowView.reset();
    if (!nearest)
        return;
    nearest->IsTorch = true;
    if (!hasShadow)
        return;
    const View::Lens lens{Vector2(std::tan(nearest->HalfAngle)), ShadowNear, nearest->Range};
    m_shadowView.emplace(nearest->Position, LookRotation(nearest->Direction), lens).IsForShadow = true;
}

}  // namespace hg

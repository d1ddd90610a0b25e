#pragma once

#include "engine/base/Color.h"
#include "engine/particles/Effect.h"

#include <span>
#include <vector>

namespace hg {

class Rain;

/// Something that is seen of the `Rain` on its object or above it. Nothing is simulated: a pattern of sprites repeats
/// through the whole world, and the repeat around the eye is drawn.
class RainSprites : public Effect {
public:
    static void Describe(Type<RainSprites>& type);

protected:
    /// One sprite of the pattern; every value is within 0..1.
    struct Seed {
        Vector3 Place;
        float Chance = 0.0f;
    };

    /// As many as the rain's strength and the quality level call for.
    std::span<const Seed> Seeds() const;

    /// The repeat nearest to `eye` of a place in a pattern of size `extent` that has drifted with the velocity.
    Vector3 Around(Vector3 eye, Vector3 place, Vector3 extent) const;
    float LandingHeight(Vector3 point) const;

    double Clock() const { return m_clock; }
    Vector3 Velocity() const { return m_velocity; }
    float Size() const { return m_size; }
    Color Tint(float opacity) const { return m_color.WithAlpha(m_color.A * opacity); }

private:
    void OnCreate() override;
    void OnEnable() override { Wake(); }
    void Advance(float seconds) override { m_clock += seconds; }
    Bounds Measure() const override;

    int m_count = 100;    ///< In a downpour at high quality.
    float m_size = 0.5f;  ///< Metres.
    Color m_color = Colors::White;
    Vector3 m_velocity;

    Ref<Rain> m_rain;
    std::vector<Seed> m_seeds;
    double m_clock = 0.0;
};

/// The falling drops. Their size is their length.
class RainStreaks final : public RainSprites {
    void AppendSprites(Sprites& sprites) const override;
};

/// Water thrown up where the drops land.
class RainSplashes final : public RainSprites {
    void AppendSprites(Sprites& sprites) const override;
};

/// Spray that drifts over the ground.
class RainMist final : public RainSprites {
    void AppendSprites(Sprites& sprites) const override;
};

}  // namespace hg

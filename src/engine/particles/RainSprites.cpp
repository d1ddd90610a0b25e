/*
 * Draws rain as patterns of sprites worked out afresh for each view from fixed random seeds and a
 * running clock. `OnCreate` fills the seeds once. Each `AppendSprites` then takes the share that
 * `Seeds` grants, places it with `Around` in a box centred on the eye, and checks it against the
 * landing heights of the rain's cover. `LandingHeight` uses `m_rain` without a test, which holds
 * because `Seeds` is empty when there is no rain, so it may only be called from within those
 * loops.
 */
#include "engine/particles/RainSprites.h"

#include "engine/data/Type.h"
#include "engine/particles/Effects.h"
#include "engine/particles/Rain.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/scene/SceneObject.h"

#include <glm/common.hpp>
#include <glm/ext/vector_double3.hpp>

namespace hg {

void RainSprites::Describe(Type<RainSprites>& type) {
    type.Base<Effect>();
    type.Field("Count", &RainSprites::m_count);
    type.Field("Size", &RainSprites::m_size);
    type.Field("Color", &RainSprites::m_color);
    type.Field("Velocity", &RainSprites::m_velocity);
}

void RainSprites::OnCreate() {
    m_rain = Object().GetInParents<Rain>();
    RandomGenerator random = Effects::NewGenerator();
    // A negative count gives no seeds, and one above `Sprites::MaxCount` is cut, as the surplus
    // could not be drawn.
    m_seeds.resize(static_cast<std::size_t>(Clamp(m_count, 0, static_cast<int>(Sprites::MaxCount))));
    for (Seed& seed : m_seeds)
        seed = {{random.Value(), random.Value(), random.Value()}, random.Value()};
}

Bounds RainSprites::Measure() const {
    const Ref<Camera> camera = Camera::Main();
    // Follows the main camera and not the object, because the pattern is drawn around the eye.
    return Bounds::FromCenter(camera ? camera->GetTransform().Position() : Vector3(), Vector3(RainCover::Width));
}

std::span<const RainSprites::Seed> RainSprites::Seeds() const {
    const float share = m_rain ? m_rain->Strength() * Clamp01(Quality::Current().DetailDistance) : 0.0f;
    // Taken from the front, so that the same drops stay while the strength changes. With 100
    // seeds, a strength of 0.5 and a detail of 0.5, the first 25 are used. The share must not
    // exceed 1, or `first` would reach past the end.
    return std::span(m_seeds).first(static_cast<std::size_t>(ToInt(share * static_cast<float>(m_seeds.size()))));
}

Vector3 RainSprites::Around(Vector3 eye, Vector3 place, Vector3 extent) const {
    // In double precision, because after an hour a drop has fallen for tens of kilometres.
    const glm::dvec3 repeats = (glm::dvec3(m_velocity) * m_clock - glm::dvec3(eye)) / glm::dvec3(extent);
    // The fraction less a half lies within -0.5..0.5, which keeps the result in the box around the
    // eye. With an extent of 18, a place of 0.25 and no drift, an eye at 100 gives 103.5, and so
    // does an eye at 101: the drop stays put while the eye moves.
    return eye + (Vector3(glm::fract(repeats + glm::dvec3(place))) - 0.5f) * extent;
}

float RainSprites::LandingHeight(Vector3 point) const {
    return m_rain->Cover().LandingHeight(point);
}

void RainStreaks::AppendSprites(Sprites& sprites) const {
    constexpr Vector3 Extent{18.0f, 9.0f, 18.0f};
    constexpr float Nearest = 0.7f;

    // Far drops are drawn wider than they are, or they would fall between the pixels.
    constexpr float Width = 0.008f;
    // At 10 m a streak is 0.008 + 0.03 = 0.038 m wide.
    constexpr float WidthPerMetre = 0.003f;

    const View& view = sprites.GetView();
    const Vector3 fall = Normalized(Velocity()) * Size();
    for (const Seed& seed : Seeds()) {
        const Vector3 bottom = Around(view.Eye(), seed.Place, Extent);
        const float distance = Distance(bottom, view.Eye());
        // Only the lower end is compared with the cover, so a streak vanishes once its tip has
        // passed the roof or the ground.
        if (distance < Nearest || !view.Sees(bottom, Size()) || bottom.y < LandingHeight(bottom))
            continue;
        const float boldness = Lerp(0.4f, 1.0f, seed.Chance);
        sprites.AddStreak(bottom - fall * boldness, bottom, Width + WidthPerMetre * distance, Tint(boldness));
    }
}

void RainSplashes::AppendSprites(Sprites& sprites) const {
    constexpr Vector3 Extent{16.0f};
    constexpr double Seconds = 0.22;

    // Steps that never come back to a place, by which each splash moves on from one life to the next.
    constexpr glm::dvec3 Hop{0.7548776662, 0.0, 0.5698402910};

    const View& view = sprites.GetView();
    for (const Seed& seed : Seeds()) {
        double lives = 0.0;
        // The whole part counts the lives gone by, and the fraction is how far the present one has
        // come. `Chance` staggers the seeds, so that they don't all splash at once.
        const auto life = static_cast<float>(std::modf(Clock() / Seconds + seed.Chance, &lives));
        // `lives` is whole, so the foot hops only between lives. `Place.y` is free to vary the
        // stride, since the height is overwritten below.
        const Vector3 hop(glm::fract(Hop * (lives * (1.0 + seed.Place.y))));
        Vector3 foot = Around(view.Eye(), seed.Place + hop, Extent);
        foot.y = LandingHeight(foot);
        if (!IsFinite(foot.y) || !view.Sees(foot, Size()))
            continue;
        const float size = Size() * Lerp(0.4f, 1.0f, life);
        // It grows as it fades: halfway through it has 0.7 of its size and 0.75 of its opacity,
        // and it is gone before it hops.
        sprites.AddStreak(foot + Axis::Up * size, foot, size, Tint(1.0f - life * life));
    }
}

void RainMist::AppendSprites(Sprites& sprites) const {
    constexpr Vector3 Extent{RainCover::Width};
    constexpr float Farthest = RainCover::Width / 2.0f;

    // A puff close to the eye would fill the screen, and would give away that it is flat.
    constexpr float Nearest = Farthest / 2.0f;
    constexpr float HeightPerSize = 0.4f;

    const View& view = sprites.GetView();
    for (const Seed& seed : Seeds()) {
        Vector3 foot = Around(view.Eye(), seed.Place, Extent);
        foot.y = LandingHeight(foot);
        const float distance = Distance(foot, view.Eye());
        // An infinite landing height makes the distance infinite too, so unknown cells and voids
        // drop out here.
        if (distance <= Nearest || distance >= Farthest || foot.y > view.Eye().y || !view.Sees(foot, Size()))
            continue;
        const float size = Size() * Lerp(0.6f, 1.0f, seed.Chance);
        // Nothing at 5 m, full at 7.5 m and nothing again at 10 m, so that puffs don't pop in or
        // out at the limits.
        const float opacity = std::sin(InverseLerp(Nearest, Farthest, distance) * Pi);
        sprites.AddStreak(foot + Axis::Up * (size * HeightPerSize), foot, size, Tint(opacity));
    }
}

}  // namespace hg

/*
 * Remembers where the object has lately been and draws a ribbon through those points. `Advance`
 * ages them, drops the expired ones and appends the present position, which keeps them in order of
 * age. `AppendSprites` joins each neighbouring pair.
 */
#include "engine/particles/Trail.h"

#include "engine/data/Type.h"
#include "engine/particles/Sprites.h"

#include <algorithm>

namespace hg {
namespace {

constexpr float ShortestStep = 0.05f;
constexpr std::size_t MaxPoints = 64;

/// The ribbon shows one line across its picture, the middle one, all along its length.
constexpr float PictureRow = 0.5f;

}  // namespace

void Trail::Describe(Type<Trail>& type) {
    type.Base<Effect>();
    type.Field("Lifetime", &Trail::m_lifetime);
    type.Field("Width", &Trail::m_width);
    type.Field("Color", &Trail::m_color);
}

void Trail::OnEnable() {
    // Points left from before would be joined to the new position by a straight ribbon.
    m_points.clear();
    m_points.reserve(MaxPoints);
    Wake();
}

void Trail::Advance(float seconds) {
    for (Point& point : m_points)
        point.Age += seconds;
    std::erase_if(m_points, [this](const Point& point) { return point.Age >= m_lifetime; });

    const Vector3 head = GetTransform().Position();
    // While the object rests, nothing is added and the old points run out, so the ribbon shrinks
    // away behind it.
    if (!m_points.empty() && Distance(m_points.back().Position, head) < ShortestStep)
        return;
    if (m_points.size() == MaxPoints)
        m_points.erase(m_points.begin());
    m_points.push_back({head});
}

Bounds Trail::Measure() const {
    Bounds bounds = Bounds::FromCenter(GetTransform().Position(), Vector3(m_width));
    for (const Point& point : m_points)
        bounds.Include(Bounds::FromCenter(point.Position, Vector3(m_width)));
    return bounds;
}

void Trail::AppendSprites(Sprites& sprites) const {
    const auto rungAt = [&](std::size_t index) -> Sprites::Rung {
        const Point& point = m_points[index];
        // At either end the missing neighbour is replaced by the point itself.
        const Vector3 before = m_points[index == 0 ? 0 : index - 1].Position;
        const Vector3 after = m_points[std::min(index + 1, m_points.size() - 1)].Position;
        // From 1 when new down to 0: with a lifetime of 0.3 s, a point aged 0.1 s keeps two thirds
        // of its width and opacity.
        const float left = InverseLerp(m_lifetime, 0.0f, point.Age);
        return {point.Position, sprites.HalfSide(point.Position, after - before, m_width * left), PictureRow,
                m_color.WithAlpha(m_color.A * left)};
    };
    // Starting at 1 means that fewer than two points draw nothing.
    for (std::size_t index = 1; index < m_points.size(); ++index)
        sprites.AddBetween(rungAt(index - 1), rungAt(index));
}

}  // namespace hg

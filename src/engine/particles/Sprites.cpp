/*
 * Collects the vertices of the sprites for one view. `Begin` has to come first, as it empties the
 * list and stores the eye and the axes by which the other methods turn sprites. Sprites of every
 * kind end in `AddBetween`, which checks the limit and lays two rungs of two vertices.
 */
#include "engine/particles/Sprites.h"

namespace hg {

void Sprites::Begin(const View& view) {
    m_view = view;
    m_right = view.Rotation() * Axis::Right;
    m_up = view.Rotation() * Axis::Up;
    m_vertices.clear();
}

void Sprites::AddFacing(Vector3 center, float size, float degrees, Color tint) {
    AddTurned(center, m_right * (size / 2.0f), m_up * (size / 2.0f), degrees, tint);
}

void Sprites::AddLevel(Vector3 center, float size, float degrees, Color tint) {
    AddTurned(center, Axis::Right * (size / 2.0f), Axis::Forward * (size / 2.0f), degrees, tint);
}

void Sprites::AddStreak(Vector3 top, Vector3 bottom, float width, Color tint) {
    // Both ends share the side found at the top, so the edges stay parallel.
    const Vector3 halfSide = HalfSide(top, top - bottom, width);
    AddBetween({top, halfSide, 0.0f, tint}, {bottom, halfSide, 1.0f, tint});
}

void Sprites::AddBetween(const Rung& first, const Rung& second) {
    // Checked before either rung, so that a sprite is added whole or not at all. 16384 sprites
    // make 65536 vertices, with indices 0 to 65535.
    if (m_vertices.size() / 4 >= MaxCount)
        return;
    AddRung(first);
    AddRung(second);
}

Vector3 Sprites::HalfSide(Vector3 point, Vector3 direction, float width) const {
    return Normalized(Cross(direction, point - m_view.Eye())) * (width / 2.0f);
}

void Sprites::AddTurned(Vector3 center, Vector3 halfRight, Vector3 halfUp, float degrees, Color tint) {
    const float cosine = std::cos(ToRadians(degrees));
    const float sine = std::sin(ToRadians(degrees));
    // At 90 degrees `side` is `-halfUp` and `rise` is `halfRight`, so the picture's top points
    // right.
    const Vector3 side = halfRight * cosine - halfUp * sine;
    const Vector3 rise = halfUp * cosine + halfRight * sine;
    AddBetween({center + rise, side, 0.0f, tint}, {center - rise, side, 1.0f, tint});
}

void Sprites::AddRung(const Rung& rung) {
    const Color32 tint = ToColor32(rung.Tint);
    m_vertices.push_back({rung.Center - rung.HalfSide, {0.0f, rung.V}, tint});
    m_vertices.push_back({rung.Center + rung.HalfSide, {1.0f, rung.V}, tint});
}

}  // namespace hg

#include "engine/navigation/walk/Crowd.h"

#include "engine/navigation/walk/Flat.h"

#include <algorithm>
#include <tuple>

namespace hg {
namespace {

/// How far, from centre to centre, an agent takes notice of another. It is also the side of a square.
constexpr float Notice = 2.5f;

/// Agents further above one another than this are on different storeys.
constexpr float StoreyHeight = 1.8f;

/// The room that agents try to leave between them when passing.
constexpr float Elbowroom = 0.2f;

/// Sideways speed for each unit of forward speed, at its hardest.
constexpr float Swerve = 1.5f;

/// Spreads agents that stand on the very same point in all directions.
constexpr float GoldenAngle = 2.39996f;

/// How hard to swerve to the right, from -1 to 1, for somebody at `offset`.
float SwerveFor(Vector3 offset, float touching, Vector3 forward, float lookAhead) {
    const float ahead = Dot(offset, forward);
    const float aside = Dot(offset, RightOf(forward));
    const float clearance = touching + Elbowroom;
    if (ahead <= 0.0f || ahead >= lookAhead || std::abs(aside) >= clearance)
        return 0.0f;

    // Two that meet head-on both keep to their right.
    const float side = aside > Elbowroom * 0.5f ? -1.0f : 1.0f;
    return side * (1.0f - std::abs(aside) / clearance) * (1.0f - InverseLerp(touching, Notice, ahead));
}

Vector3 PartingDirection(int member, int other) {
    const float angle = GoldenAngle * static_cast<float>(member + other);
    return Vector3(std::cos(angle), 0.0f, std::sin(angle)) * (member < other ? 1.0f : -1.0f);
}

}  // namespace

int Crowd::SquareAt(Vector3 position, int columnOffset, int rowOffset) {
    const int column = (FloorToInt(position.x / Notice) + columnOffset) & (GridSide - 1);
    const int row = (FloorToInt(position.z / Notice) + rowOffset) & (GridSide - 1);
    return row * GridSide + column;
}

void Crowd::Clear() {
    m_entries.clear();
    m_firstInSquare.fill(Nobody);
}

void Crowd::Add(const Member& member) {
    int& first = m_firstInSquare[SquareAt(member.Position)];
    m_entries.push_back({member, first});
    first = static_cast<int>(m_entries.size()) - 1;
}

bool Crowd::GoesBefore(int member, int other) const {
    const auto rank = [&](int one) { return std::tuple(!m_entries[one].IsStopped, m_entries[one].DistanceToGo, one); };
    return rank(member) < rank(other);
}

template <class Visit>
void Crowd::ForEachNear(int member, const Visit& visit) const {
    const Vector3 position = m_entries[member].Position;
    for (int around = 0; around < 9; ++around) {
        const int square = SquareAt(position, around % 3 - 1, around / 3 - 1);
        for (int other = m_firstInSquare[square]; other != Nobody; other = m_entries[other].NextInSquare) {
            const Vector3 offset = m_entries[other].Position - position;
            if (other != member && LengthSquared(Flat(offset)) < Notice * Notice && std::abs(offset.y) < StoreyHeight)
                visit(other, Flat(offset));
        }
    }
}

Crowd::Advice Crowd::Advise(int member, Vector3 wantedVelocity, float distanceLeft) const {
    const Member& self = m_entries[member];
    if (self.IsStopped)
        return {.Velocity = wantedVelocity};

    const Vector3 forward = Normalized(wantedVelocity);
    float swerve = 0.0f;
    ForEachNear(member, [&](int other, Vector3 offset) {
        const float touching = self.Radius + m_entries[other].Radius;
        if (Length(offset) > touching + Elbowroom || GoesBefore(other, member))
            swerve += SwerveFor(offset, touching, forward, distanceLeft);
    });
    const Vector3 bent = forward + RightOf(forward) * (Swerve * Clamp(swerve, -1.0f, 1.0f));

    Advice advice{.Velocity = Normalized(bent) * Length(wantedVelocity)};
    ForEachNear(member, [&](int other, Vector3 offset) {
        const float distance = Length(offset);
        const float overlap = self.Radius + m_entries[other].Radius - distance;
        if (overlap <= 0.0f || GoesBefore(member, other))
            return;
        const Vector3 toward = distance > 0.0f ? offset / distance : PartingDirection(member, other);
        advice.Velocity -= toward * std::max(Dot(advice.Velocity, toward), 0.0f);
        advice.Shove -= toward * overlap;
    });
    return advice;
}

}  // namespace hg

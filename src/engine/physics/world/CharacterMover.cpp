#include "engine/physics/world/CharacterMover.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

/// Metres left between the skin and a surface, so that the next triangle of a flat floor is not taken for a kerb.
constexpr float Clearance = 0.001f;

/// Metres. A shorter motion is over.
constexpr float LeastMotion = 2e-5f;

/// Ground at exactly the slope limit must not flicker between walkable and steep.
constexpr float SlopeToleranceDegrees = 0.1f;
constexpr float StepTolerance = 0.01f;

constexpr int MaxSlides = 5;
constexpr int MaxEscapes = 6;

Vector3 Level(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

/// The motion within the plane of `ground` that looks like `level` from above.
Vector3 AlongGround(Vector3 level, Vector3 ground) {
    return level + Axis::Down * (Dot(level, ground) / ground.y);
}

/// What is left of a motion after it met `normal`, having slid along `previous` (zero at first) until then.
Vector3 Deflect(Vector3 motion, Vector3 normal, Vector3 previous) {
    const Vector3 along = ProjectOnPlane(motion, normal);
    const bool runsIntoPrevious = Dot(along, previous) < -LeastMotion;
    return runsIntoPrevious ? Project(motion, Cross(normal, previous)) : along;
}

/// The normal of the surface just behind an edge that was touched from above, or else zero.
Vector3 NormalBehindEdge(const ColliderIndex::Found& edge, float inset) {
    constexpr float ProbeHeight = 0.06f;
    const Vector3 above = edge.Where.Point - Normalized(Level(edge.Where.Normal)) * inset + Axis::Up * ProbeHeight;
    const std::optional<Touch> top =
        edge.Target->GetShape().FirstTouch({{above, above}, Axis::Down, 2.0f * ProbeHeight});
    return top ? top->Normal : Vector3();
}

}  // namespace

void CharacterMover::Progress::Note(const ColliderIndex::Found& touch, CollisionFlags side) {
    Flags |= side;
    TouchCount = std::min(TouchCount + 1, Touches.size());
    Touches[TouchCount - 1] = touch;
}

CharacterMover::CharacterMover(const ColliderIndex& index, LayerMask layers, const Proxy& self, const Capsule& capsule,
                               const Rules& rules)
    : m_index(index),
      m_layers(layers),
      m_self(self),
      m_start(capsule),
      m_rules(rules),
      m_leastGroundNormalY(std::cos(ToRadians(Clamp(rules.SlopeLimit + SlopeToleranceDegrees, 0.0f, 89.0f)))) {}

Vector3 CharacterMover::Escape() {
    for (int i = 0; i < MaxEscapes; ++i) {
        const Capsule capsule = Here();
        Touch deepest{.Distance = -Clearance};
        m_index.ForEachIn(capsule.GetBounds(), m_layers, [&](const Proxy& other) {
            const std::optional<Touch> touch = IsBlockedBy(other) ? other.GetShape().Overlap(capsule) : std::nullopt;
            if (touch && touch->Distance < deepest.Distance)
                deepest = *touch;
        });
        if (deepest.Normal == Vector3())
            break;
        Slide(deepest.Normal * (Clearance - deepest.Distance), CollisionFlags::None);
    }
    m_now.TouchCount = 0;
    return m_now.Offset;
}

const CharacterMover::Progress& CharacterMover::Move(Vector3 motion) {
    if (motion.y > 0.0f) {
        Slide(Axis::Up * motion.y, CollisionFlags::Above);
        Walk(Level(motion));
    } else if (m_rules.StartsGrounded) {
        WalkOrStep(Level(motion));
        Descend(std::max(-motion.y, 4.0f * Clearance));
    } else {
        Walk(Level(motion));
        Descend(-motion.y);
    }
    return m_now;
}

bool CharacterMover::IsBlockedBy(const Proxy& other) const {
    return !other.IsTrigger() && m_self.MayMeet(other);
}

std::optional<CharacterMover::Found> CharacterMover::Advance(Vector3 motion) {
    const float length = Length(motion);
    if (length < LeastMotion)
        return std::nullopt;

    const Vector3 direction = motion / length;
    std::optional<Found> touch = m_index.FirstAlong({Here(), direction, length, Sweep::Kind::Slide}, m_layers,
                                                    [this](const Proxy& other) { return IsBlockedBy(other); });
    if (!touch) {
        m_now.Offset += motion;
        return std::nullopt;
    }

    // Backing off along the way, rather than along the normal, keeps it from creeping down the slope that it stands on.
    const float closingRate = -Dot(direction, touch->Where.Normal);
    const float covered = touch->Where.Distance - Clearance / closingRate;
    touch->Where.Distance = covered > Clearance * 0.5f ? covered : 0.0f;
    m_now.Offset += direction * touch->Where.Distance;
    return touch;
}

void CharacterMover::Slide(Vector3 motion, CollisionFlags side) {
    Vector3 previous;
    for (int i = 0; i < MaxSlides; ++i) {
        const std::optional<Found> touch = Advance(motion);
        if (!touch)
            return;
        m_now.Note(*touch, side);
        motion = Deflect(MoveTowards(motion, {}, touch->Where.Distance), touch->Where.Normal, previous);
        previous = touch->Where.Normal;
    }
}

void CharacterMover::Walk(Vector3 motion) {
    const Vector3 wish = motion;
    Vector3 ground = Axis::Up;
    Vector3 previousWall;
    for (int i = 0; i < MaxSlides && Dot(motion, wish) > 0.0f; ++i) {
        const Vector3 sloped = AlongGround(motion, ground);
        const std::optional<Found> touch = Advance(sloped);
        if (!touch)
            return;

        motion *= 1.0f - touch->Where.Distance / Length(sloped);
        const Vector3 normal = touch->Where.Normal;
        if (IsWalkable(normal)) {
            m_now.Note(*touch, CollisionFlags::None);
            ground = normal;
            continue;
        }

        // Steep ground and low ceilings act as an upright wall, along the line in which they meet the ground.
        m_now.Note(*touch, CollisionFlags::Sides);
        const Vector3 wall = Normalized(Level(normal - ground * (normal.y / ground.y)));
        motion = Deflect(motion, wall, previousWall);
        previousWall = wall;
    }
}

void CharacterMover::WalkOrStep(Vector3 motion) {
    const Progress start = m_now;
    Walk(motion);
    if (!HasFlag(m_now.Flags, CollisionFlags::Sides) || m_rules.StepHeight <= 0.0f)
        return;

    const Progress walked = std::exchange(m_now, start);
    const bool getsFurther = StepOver(motion) && Dot(m_now.Offset - walked.Offset, Normalized(motion)) > LeastMotion;
    if (!getsFurther)
        m_now = walked;
}

bool CharacterMover::StepOver(Vector3 motion) {
    const float feetHeight = FeetHeight();
    Advance(Axis::Up * m_rules.StepHeight);
    Walk(motion);
    const std::optional<Found> landing = Advance(Axis::Down * (FeetHeight() - feetHeight + 4.0f * Clearance));

    // A stride long enough to clear the obstacle altogether finds nothing here, and comes down as after any other.
    if (!landing)
        return true;
    const bool isLowEnough = landing->Where.Point.y - feetHeight <= m_rules.StepHeight + StepTolerance;
    const bool isGround = isLowEnough && StandOn(*landing, feetHeight);
    m_now.Flags &= ~CollisionFlags::Below;
    return isGround;
}

void CharacterMover::Descend(float distance) {
    Vector3 motion = Axis::Down * distance;
    Vector3 previous;
    std::optional<Progress> atFirstTouch;
    for (int i = 0; i < MaxSlides; ++i) {
        const std::optional<Found> touch = Advance(motion);
        if (!touch)
            break;
        if (StandOn(*touch, FeetHeight()))
            return;

        m_now.Note(*touch, CollisionFlags::Sides);
        if (!atFirstTouch)
            atFirstTouch = m_now;
        motion = Deflect(MoveTowards(motion, {}, touch->Where.Distance), touch->Where.Normal, previous);

        // Wedged between steep faces it must count as standing, or it could never jump out.
        const bool isWedged = i > 0 && IsWalkable(Normalized(ProjectOnPlane(Axis::Up, motion)));
        if (isWedged) {
            m_now.Flags |= CollisionFlags::Below;
            return;
        }
        previous = touch->Where.Normal;
    }

    // The push that keeps a walker on the ground is no speed at which to go down a cliff.
    if (atFirstTouch && m_rules.StartsGrounded)
        m_now = *atFirstTouch;
}

bool CharacterMover::StandOn(Found touch, float feetHeight) {
    // The second look sees past a bevel, and the first finds the top of a thin rail.
    const bool isLowEnough = touch.Where.Point.y - feetHeight <= m_rules.StepHeight + StepTolerance;
    Vector3 normal = touch.Where.Normal;
    for (const float inset : {0.01f, 0.05f}) {
        if (!IsWalkable(normal) && isLowEnough)
            normal = NormalBehindEdge(touch, inset);
    }
    if (!IsWalkable(normal))
        return false;
    touch.Where.Normal = normal;
    m_now.Note(touch, CollisionFlags::Below);
    return true;
}

}  // namespace hg

/*
 * Runs a rigid body in Bullet as one compound shape and carries its pose and velocities between
 * the component, the transform and the solver. A change to the parts only takes the body out of
 * the world, and `MakeReady` builds it again before the next step. Around a step, `BeforeStep`
 * hands the velocities over, `AfterStep` reads the result and `Show` blends the last two poses
 * into the transform. `FollowTransform` goes the other way: it spots a pose that differs from the
 * one last shown and takes it over.
 */
#include "engine/physics/world/DynamicBody.h"

#include "engine/physics/world/Proxy.h"
#include "engine/physics/world/Simulation.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

/// A body falls asleep when its middle and its rim have been slower than this for two seconds.
constexpr float RestingSpeed = 0.15f;

/// Newton metres for each kilogram that brake a body while it touches something. Without it nothing round would stop.
constexpr float RollingResistance = 0.1f;

/// That of a cube of one metre, for a body without colliders.
constexpr float BareInertiaPerKilogram = 1.0f / 6.0f;

/// Bullet's solver grows restless over a body that spins far more easily about one axis than about another.
constexpr float MaxInertiaRatio = 4.0f;

// Keeps the division by the core radius in `Assemble` finite: at this radius the spin threshold is
// 0.15 / 0.002 = 75 radians per second.
constexpr float LeastCoreRadius = 0.002f;

// How far a part may seem to move within its body through rounding alone.
constexpr float PlaceTolerance = 0.002f;
constexpr float TurnToleranceDegrees = 0.5f;

/// 1 for each free axis and 0 for each frozen one. `x` is the first of three flags in a row.
Vector3 FreeAxes(Freeze frozen, Freeze x) {
    const auto isFree = [&](int axis) { return !HasFlag(frozen, static_cast<Freeze>(static_cast<int>(x) << axis)); };
    return Vector3(isFree(0), isFree(1), isFree(2));
}

// With a drag of 2 and a step of 0.02 seconds, 0.96 of the velocity is left. The clamp makes a
// huge drag stop the body instead of turning it back.
Vector3 Dragged(Vector3 velocity, float drag) {
    return velocity * Clamp01(1.0f - drag * Time::FixedDelta);
}

bool IsSamePlace(const Pose& a, const Pose& b) {
    return a.Position == b.Position && a.Rotation == b.Rotation;
}

}  // namespace

// The mass of 1 is a placeholder until `MakeReady`, but it must not be zero, or Bullet would set
// the body up as static.
DynamicBody::DynamicBody(RigidBody& owner, Simulation& simulation)
    : m_owner(owner),
      m_simulation(simulation),
      m_solid(1.0f, nullptr, &m_shape),
      m_previous(owner.GetTransform().WorldPose()),
      m_current(m_previous),
      m_shown(m_previous) {
    m_solid.setUserPointer(this);
    // Otherwise Bullet would give the body the world's gravity on joining, while `BeforeStep` sets
    // it for each body.
    m_solid.setFlags(m_solid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_owner.GetTransform().AddWatcher(*this);
    m_simulation.Add(*this);
}

DynamicBody::~DynamicBody() {
    // Each part removes itself.
    while (!m_parts.empty())
        m_parts.back().Source->Renew();
    // Still needed after the loop, since a body without any parts is assembled too.
    Dismantle();
    m_owner.GetTransform().RemoveWatcher(*this);
    m_simulation.Remove(*this);
}

void DynamicBody::AddPart(Proxy& proxy) {
    // The compound points at the shapes of its parts, so it is emptied before the list changes.
    Dismantle();
    m_parts.push_back({.Source = &proxy});
}

void DynamicBody::RemovePart(Proxy& proxy) {
    Dismantle();
    std::erase_if(m_parts, [&](const BodyPart& part) { return part.Source == &proxy; });
}

void DynamicBody::CheckPlaceOf(const Proxy& proxy) {
    if (!m_isAssembled || &proxy.Owner().Object() == &m_owner.Object())
        return;
    // The proxy must be one of the parts, since the result of the search is used at once.
    const auto part = std::ranges::find(m_parts, &proxy, &BodyPart::Source);
    const BodyPart now = Locate(*part->Source);
    if (Distance(now.Position, part->Position) > PlaceTolerance ||
        Angle(now.Rotation, part->Rotation) > TurnToleranceDegrees)
        Dismantle();
}

const Proxy& DynamicBody::Part(int index) const {
    return *m_parts.at(Clamp(index, 0, static_cast<int>(m_parts.size()) - 1)).Source;
}

void DynamicBody::Wake() {
    m_solid.activate();
    m_simulation.Stir();
}

void DynamicBody::FollowTransform() {
    const Pose& pose = m_owner.GetTransform().WorldPose();
    // Compared with the shown pose, not the current one, because the transform normally lags
    // behind the simulation.
    if (IsSamePlace(pose, m_shown))
        return;
    // Position and rotation are taken over separately, so turning an object does not cost it the
    // distance it is ahead. Setting both poses keeps `Show` from gliding there from the old place.
    if (pose.Position != m_shown.Position)
        m_previous.Position = m_current.Position = pose.Position;
    if (pose.Rotation != m_shown.Rotation)
        m_previous.Rotation = m_current.Rotation = pose.Rotation;
    m_shown = pose;
    PlaceSolid();
    Wake();
}

void DynamicBody::MakeReady() {
    if (!m_isAssembled)
        Assemble();
    m_solid.setMassProps(m_owner.m_mass, ToBullet(m_inertiaPerKilogram * m_owner.m_mass));
    // Bullet keeps a second tensor in world space, which `SpinFrom` reads, and new mass properties
    // do not reach it by themselves.
    m_solid.updateInertiaTensor();
    m_solid.setLinearFactor(ToBullet(FreeAxes(m_owner.m_frozen, Freeze::PositionX)));
    m_solid.setAngularFactor(ToBullet(FreeAxes(m_owner.m_frozen, Freeze::RotationX)));
}

void DynamicBody::BeforeStep(Vector3 gravity) {
    MakeReady();
    Vector3 spin = Dragged(m_owner.m_angularVelocity, m_owner.m_angularDrag);
    // Torque per kilogram over inertia per kilogram gives the braking. A cube of one metre has
    // (1/6, 1/6, 1/6), of length 0.289, and so loses about 0.35 radians per second each second.
    // The flag is used up here and has to be set again by the next step's contacts.
    if (std::exchange(m_isTouching, false))
        spin = MoveTowards(spin, {}, RollingResistance * Time::FixedDelta / Length(m_inertiaPerKilogram));
    m_velocityBeforeStep = Dragged(m_owner.m_velocity, m_owner.m_drag) * FromBullet(m_solid.getLinearFactor());
    m_solid.setLinearVelocity(ToBullet(m_velocityBeforeStep));
    m_solid.setAngularVelocity(ToBullet(ClampLength(spin, m_owner.m_maxAngularSpeed)) * m_solid.getAngularFactor());
    // Bullet turns this into a force with the body's mass, so the mass must have been set first.
    m_solid.setGravity(ToBullet(m_owner.m_usesGravity ? gravity : Vector3()));
}

void DynamicBody::AfterStep() {
    // Worked out before the poses are made equal, so a body that has just fallen asleep counts as
    // moving once more and `Show` can bring it to its final pose.
    m_isMoving = IsAwake() || !IsSamePlace(m_previous, m_current);
    m_previous = m_current;
    // Cleared first, so a body that sleeps or is dismantled below reports no motion.
    m_owner.m_velocity = m_owner.m_angularVelocity = {};
    if (!IsAwake())
        return;

    const Quaternion rotation = Normalized(FromBullet(m_solid.getWorldTransform().getRotation()));
    // Bullet tracks the centre of mass, and the transform the object's origin. With a centre 1
    // above the origin and no rotation, a solid at height 5 puts the object at 4.
    const Vector3 position = FromBullet(m_solid.getCenterOfMassPosition()) - rotation * m_centerOfMass;
    const Vector3 velocity = FromBullet(m_solid.getLinearVelocity());
    const Vector3 spin = FromBullet(m_solid.getAngularVelocity());
    // `m_current` still holds the last good pose, and the body is assembled again from there.
    if (!IsFinite(position) || !IsFinite(velocity) || !IsFinite(spin)) {
        Dismantle();
        return;
    }

    m_current = {position, rotation};
    m_owner.m_velocity = velocity;
    m_owner.m_angularVelocity = spin;
    // Comes last, as it corrects the pose and the velocity just stored.
    StopAtSurfaces();
}

void DynamicBody::Show(float fraction) {
    // One at rest still has to be put back when a body above it has moved.
    Transform& transform = m_owner.GetTransform();
    if (!m_isMoving && IsSamePlace(transform.WorldPose(), m_shown))
        return;
    transform.SetPositionAndRotation(Lerp(m_previous.Position, m_current.Position, fraction),
                                     Lerp(m_previous.Rotation, m_current.Rotation, fraction));
    // Read back from the transform, since `FollowTransform` compares exactly and would take any
    // rounding for a move by the game.
    m_shown = transform.WorldPose();
}

Vector3 DynamicBody::SpinFrom(Vector3 angularImpulse) const {
    return FromBullet(m_solid.getInvInertiaTensorWorld() * ToBullet(angularImpulse));
}

void DynamicBody::OnTransformChanged() {
    m_simulation.Stir();
}

DynamicBody::BodyPart DynamicBody::Locate(Proxy& proxy) const {
    const Pose& pose = m_owner.GetTransform().WorldPose();
    const Shape& shape = proxy.GetShape();
    const Quaternion inverse = Inverse(pose.Rotation);
    return {&proxy, inverse * (shape.Origin() - pose.Position), inverse * shape.Rotation()};
}

// Places come first, because the weighing needs them, and then the children, which are set
// relative to the centre of mass, Bullet's origin for a body.
void DynamicBody::Assemble() {
    for (BodyPart& part : m_parts)
        part = Locate(*part.Source);
    WeighParts();
    for (const BodyPart& part : m_parts)
        m_shape.addChildShape(ToBullet(part.Position - m_centerOfMass, part.Rotation),
                              &part.Source->GetShape().Solid());

    m_inertiaPerKilogram = Vector3(BareInertiaPerKilogram);
    if (m_corePart) {
        btVector3 inertia;
        m_shape.calculateLocalInertia(1.0f, inertia);
        // Raises the small axes to a quarter of the largest: (8, 1, 4) becomes (8, 2, 4).
        inertia.setMax(ToBullet(Vector3(inertia[inertia.maxAxis()] / MaxInertiaRatio)));
        m_inertiaPerKilogram = FromBullet(inertia);
        // Turns the rim's speed into a spin: a core radius of 0.5 gives 0.3 radians per second.
        m_solid.setSleepingThresholds(RestingSpeed, RestingSpeed / m_coreRadius);
        // Bullet multiplies the two frictions of a contact by default, so roots on both sides give
        // a geometric mean: 0.16 and 0.25 make 0.2.
        m_solid.setFriction(std::sqrt(m_corePart->Friction()));
        m_solid.setRestitution(m_corePart->Bounciness());
    }

    PlaceSolid();
    m_simulation.World().addRigidBody(&m_solid);
    m_isAssembled = true;
}

void DynamicBody::Dismantle() {
    Wake();
    if (!std::exchange(m_isAssembled, false))
        return;
    // Constraints have to let go of the solid before it leaves the world.
    m_simulation.Unlink(*this);
    m_simulation.World().removeRigidBody(&m_solid);
    while (m_shape.getNumChildShapes() > 0)
        m_shape.removeChildShapeByIndex(0);
    // Adding children only widens the compound's bounds, so without this the old extent would
    // stay.
    m_shape.recalculateLocalAabb();
}

void DynamicBody::WeighParts() {
    Vector3 moment;
    float totalVolume = 0.0f;
    // Below zero, so that even a flat part without volume can become the core.
    float coreVolume = -1.0f;
    m_corePart = nullptr;
    for (const BodyPart& part : m_parts) {
        const Shape& shape = part.Source->GetShape();
        const Capsule ball = shape.InnerBall();
        const Vector3 center = part.Position + part.Rotation * ball.A;
        const Vector3 size = shape.LocalBounds().Size();
        const float volume = size.x * size.y * size.z;
        // The volume of the bounding box serves as weight: a part of 3 at x = 0 and one of 1 at x
        // = 4 balance at x = 1.
        moment += center * volume;
        totalVolume += volume;
        if (volume > coreVolume) {
            coreVolume = volume;
            m_corePart = part.Source;
            m_coreCenter = center;
            m_coreRadius = std::max(ball.Radius, LeastCoreRadius);
        }
    }
    m_centerOfMass = totalVolume > 0.0f ? moment / totalVolume : Vector3();
}

void DynamicBody::PlaceSolid() {
    m_solid.setCenterOfMassTransform(
        ToBullet(m_current.Position + m_current.Rotation * m_centerOfMass, m_current.Rotation));
    // Outside the world the solid has no entry in the broadphase to update.
    if (m_isAssembled)
        m_simulation.World().updateSingleAabb(&m_solid);
}

void DynamicBody::StopAtSurfaces() {
    // Left a little inside the surface with its speed intact, it gets a true impact in the next step.
    constexpr float LookAhead = 0.5f;
    // With a radius of 0.1, the ray looks 0.05 past the end of the path, and a hit leaves the
    // centre 0.09 from the surface, so the ball overlaps it by 0.01.
    constexpr float StandOff = 0.9f;

    const Vector3 from = m_previous.Position + m_previous.Rotation * m_coreCenter;
    const Vector3 to = m_current.Position + m_current.Rotation * m_coreCenter;
    const Vector3 direction = Normalized(to - from);
    if (!m_corePart || direction == Vector3())
        return;

    const Sweep ray{{from, from}, direction, Distance(from, to) + m_coreRadius * LookAhead};
    const std::optional<Touch> touch = m_simulation.FirstObstacleAlong(ray, *m_corePart);
    // Stored before the return, so that one step without a hit starts the count afresh.
    const bool wasStopped = std::exchange(m_wasStopped, touch.has_value());
    if (!touch)
        return;
    // Shifts the whole body by what the core's centre needs, and leaves the rotation alone.
    m_current.Position += touch->Point + touch->Normal * (m_coreRadius * StandOff) - to;
    PlaceSolid();

    // The impact has had its chance. What still drives it into the surface would only pile up.
    if (wasStopped)
        m_owner.m_velocity = ProjectOnPlane(m_owner.m_velocity, touch->Normal);
}

}  // namespace hg

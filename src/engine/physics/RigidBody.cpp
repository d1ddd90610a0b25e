/*
 * Keeps the velocities and settings of a body and turns each push into a change of velocity at
 * once. The simulated half, `m_dynamic`, exists only while the body runs and is not kinematic, and
 * the push methods do nothing without it. Pushes end in `SetVelocity` and `SetAngularVelocity`,
 * which refuse bad values and wake the body. Whatever needs the centre of mass or the parts must
 * get the body from `Ready`, which brings them up to date first.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/time/Time.h"

#include <utility>

namespace hg {
namespace {

// Keeps the division by the mass in `AddForce` away from zero.
constexpr float LeastMass = 0.001f;

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// What a push adds up to over its whole length.
Vector3 OverItsTime(Vector3 push, ForceMode mode) {
    // With a step of 0.02 s, a force of 50 N comes to 1 Ns, while an impulse of 50 stays 50.
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::FixedDelta : push;
}

/// The point of the body's colliders that lies nearest to `point`, as far as their bounds tell.
Vector3 NearestPoint(const DynamicBody& body, Vector3 point) {
    // The centre of mass is the first candidate, so a body without parts still gives a point.
    // Inside the bounds of a part, the answer is `point` itself.
    Vector3 nearest = body.CenterOfMass();
    body.ForEachPart([&](const Proxy& part) {
        const Vector3 candidate = part.GetShape().WorldBounds().ClosestPoint(point);
        if (Distance(candidate, point) < Distance(nearest, point))
            nearest = candidate;
    });
    return nearest;
}

}  // namespace

void Describe(EnumType<Freeze>& type) {
    type.Value("PositionX", Freeze::PositionX);
    type.Value("PositionY", Freeze::PositionY);
    type.Value("PositionZ", Freeze::PositionZ);
    type.Value("RotationX", Freeze::RotationX);
    type.Value("RotationY", Freeze::RotationY);
    type.Value("RotationZ", Freeze::RotationZ);
}

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Priority(EnginePriority);
    type.Field("Mass", &RigidBody::Mass, &RigidBody::SetMass);
    type.Field("Drag", &RigidBody::m_drag);
    type.Field("AngularDrag", &RigidBody::m_angularDrag);
    type.Field("MaxAngularSpeed", &RigidBody::m_maxAngularSpeed);
    type.Field("UsesGravity", &RigidBody::UsesGravity, &RigidBody::SetUsesGravity);
    type.Field("IsKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic);
    type.Field("Frozen", &RigidBody::Frozen, &RigidBody::SetFrozen);
    type.State("Velocity", &RigidBody::Velocity, &RigidBody::SetVelocity);
    type.State("AngularVelocity", &RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity);
    type.State("IsSleeping", &RigidBody::IsSleeping);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool isKinematic) {
    // The new value is stored even when the body is not running; `OnEnable` acts on it later.
    if (std::exchange(m_isKinematic, isKinematic) != isKinematic && IsRunning())
        UpdateMembership();
}

void RigidBody::SetMass(float mass) {
    // The number is spread over a vector only to share the check in `Accepts`.
    if (Accepts(Vector3(mass)))
        m_mass = std::max(mass, LeastMass);
}

void RigidBody::SetUsesGravity(bool usesGravity) {
    // A body at rest has to notice the change, but setting the same value again must not keep it
    // from sleeping.
    if (std::exchange(m_usesGravity, usesGravity) != usesGravity)
        Wake();
}

void RigidBody::SetFrozen(Freeze frozen) {
    if (std::exchange(m_frozen, frozen) != frozen)
        Wake();
}

void RigidBody::SetVelocity(Vector3 velocity) {
    if (!Accepts(velocity) || m_isKinematic)
        return;
    // A body that is not yet running keeps this value too, and enters the simulation with it.
    m_velocity = velocity;
    Wake();
}

void RigidBody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!Accepts(angularVelocity) || m_isKinematic)
        return;
    m_angularVelocity = angularVelocity;
    Wake();
}

void RigidBody::SetMaxAngularSpeed(float radiansPerSecond) {
    if (Accepts(Vector3(radiansPerSecond)))
        m_maxAngularSpeed = radiansPerSecond;
}

bool RigidBody::IsSleeping() const {
    return m_dynamic && !m_dynamic->IsAwake();
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    // For the modes that ignore mass, `ToImpulse` multiplies by it and the division takes it out
    // again. In a step of 0.02 s, a force of 10 gives a body of 2 kg 0.1 m/s, and an acceleration
    // of 10 gives it 0.2 m/s.
    if (m_dynamic)
        SetVelocity(m_velocity + ToImpulse(force, mode) / m_mass);
}

void RigidBody::AddForceAt(Vector3 force, Vector3 point, ForceMode mode) {
    const DynamicBody* body = Ready();
    // The sum is not finite if either part is not, so one check refuses the whole push before half
    // of it is applied.
    if (!body || !Accepts(force + point))
        return;
    AddForce(force, mode);
    // The step length and the mass are already in the result of `ToImpulse`, so the mode must be
    // `Impulse` here. Passing `mode` on would count them twice.
    AddTorque(Cross(point - body->CenterOfMass(), ToImpulse(force, mode)), ForceMode::Impulse);
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (const DynamicBody* body = Ready()) {
        const Vector3 total = OverItsTime(torque, mode);
        // Without mass the total is itself the change of spin; otherwise `SpinFrom` works out what
        // this body makes of it.
        SetAngularVelocity(m_angularVelocity + (IgnoresMass(mode) ? total : body->SpinFrom(total)));
    }
}

void RigidBody::AddLocalTorque(Vector3 torque, ForceMode mode) {
    AddTorque(GetTransform().DirectionToWorld(torque), mode);
}

void RigidBody::AddExplosionForce(float force, Vector3 center, float radius, float lift, ForceMode mode) {
    const DynamicBody* body = Ready();
    if (!body)
        return;
    // The fading is measured from the true centre, not from the lowered source. With a radius of
    // 10 and the nearest point 4 away, 0.6 of the force is left.
    const float strength = radius > 0.0f ? 1.0f - Distance(NearestPoint(*body, center), center) / radius : 1.0f;
    if (strength <= 0.0f)
        return;

    const Vector3 source = center + Axis::Down * lift;
    const Vector3 point = NearestPoint(*body, source);
    // When the source lies within the bounds of a part, the nearest point is the source and gives
    // no direction, so the push then aims at the centre of mass.
    const Vector3 away = Normalized((point == source ? body->CenterOfMass() : point) - source);
    AddForceAt(away * force * strength, point, mode);
}

void RigidBody::OnEnable() {
    UpdateMembership();
}

void RigidBody::OnDisable() {
    UpdateMembership();
}

// Called when the body is enabled or disabled and when a running body changes its kinematic
// switch.
void RigidBody::UpdateMembership() {
    if (IsRunning() && !m_isKinematic) {
        m_dynamic = std::make_unique<DynamicBody>(*this, PhysicsWorld::Get().Simulation);
    } else {
        m_dynamic.reset();
        // Cleared directly, because the setters refuse a kinematic body. A body that is disabled
        // and enabled again therefore starts at rest.
        m_velocity = m_angularVelocity = {};
    }

    // This comes after `m_dynamic` has changed, so that the proxies are renewed against the new
    // state. Colliders further down may belong to another body, and those are left alone.
    Object().ForEachInTree(Inactive::Skip, [this](const SceneObject& object) {
        for (const std::unique_ptr<Component>& component : object.Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (Proxy* proxy = collider ? Proxy::Of(*collider) : nullptr; proxy && collider->Body().Get() == this)
                proxy->Renew();
        }
    });
}

void RigidBody::Wake() {
    if (m_dynamic)
        m_dynamic->Wake();
}

DynamicBody* RigidBody::Ready() {
    if (m_dynamic) {
        // Pending collider changes and a moved transform are taken in before the body is made
        // ready, as callers read its centre of mass and parts right away.
        PhysicsWorld::Get().Index.CatchUp(LayerMask::Everything());
        m_dynamic->FollowTransform();
        m_dynamic->MakeReady();
    }
    return m_dynamic.get();
}

bool RigidBody::Accepts(Vector3 value) const {
    if (!IsFinite(value))
        Log::Error("{}: refused a value that is not finite", Location());
    return IsFinite(value);
}

Vector3 RigidBody::ToImpulse(Vector3 force, ForceMode mode) const {
    // A velocity change of 3 m/s on a body of 2 kg is an impulse of 6 Ns.
    return OverItsTime(force, mode) * (IgnoresMass(mode) ? m_mass : 1.0f);
}

}  // namespace hg

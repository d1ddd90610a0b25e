/*
 * Simulates a damped spring and writes its smoothed position to a transform. Forces change the
 * velocity and move the position at once; FixedStep then feeds in queued parts of spread forces,
 * pulls towards the rest position and damps. FrameStep only smooths the result and applies it, so
 * the simulation does not depend on the frame rate.
 */
#include "framework/core/motion/Spring.h"

#include "engine/data/Type.h"
#include "engine/time/Time.h"
#include "framework/core/motion/VectorMath.h"

#include <algorithm>

namespace hg {

void SpringForce::Describe(Type<SpringForce>& type) {
    type.Field("Force", &SpringForce::Force);
    type.Field("Distribution", &SpringForce::Distribution);
}

void Spring::Data::Describe(hg::Type<Data>& type) {
    type.Field("Stiffness", &Data::Stiffness);
    type.Field("Damping", &Data::Damping);
}

void SpringSettings::Describe(Type<SpringSettings>& type) {
    type.Field("Position", &SpringSettings::Position);
    type.Field("Rotation", &SpringSettings::Rotation);
}

Spring::Spring(Type type, Ref<Transform> transform, Vector3 restVector)
    : m_Type(type), m_Transform(transform), m_RestPosition(restVector) {}

void Spring::Adjust(Vector3 stiffness, Vector3 damping) {
    m_Stiffness = stiffness;
    m_Damping = damping;
}

void Spring::AddForce(Vector3 forceVector) {
    m_Velocity += forceVector;
    UpdatePosition();
}

void Spring::AddForce(Vector3 forceVector, int distribution) {
    if (distribution < 2)
        AddForce(forceVector);
    else
        AddDistributedForce(forceVector, distribution);
}

void Spring::AddDistributedForce(Vector3 force, int distribution) {
    // A force of 10 over 4 steps applies 2.5 now and adds 2.5 to slots 0 to 2. Adding, rather than
    // assigning, lets spread forces overlap.
    const int parts = std::clamp(distribution, 1, MaxDistribution);
    const Vector3 part = force / static_cast<float>(parts);
    AddForce(part);
    for (int slot = 0; slot < parts - 1; ++slot)
        m_DistributedForce[slot] += part;
}

void Spring::Reset() {
    m_Position = {};
    m_Velocity = {};
    // Parts left in the queue would set the spring moving again.
    m_DistributedForce.fill({});
}

void Spring::FixedStep() {
    if (m_DistributedForce.front() != Vector3()) {
        AddForce(m_DistributedForce.front());
        ShiftQueuedForces();
    }
    // No step time enters here, so stiffness and damping are tied to the physics rate. With
    // stiffness 0.1, damping 0.25, rest 0 and Scale 1, a still spring at 1 gets velocity -0.1,
    // damped to -0.075, and moves to 0.925.
    m_Velocity += (m_RestPosition - m_Position) * m_Stiffness;
    m_Velocity *= 1.0f - m_Damping;
    UpdatePosition();
}

void Spring::FrameStep() {
    m_LerpedPosition = LerpSpeed > 0.0f ? Lerp(m_LerpedPosition, m_Position, Time::Delta() * LerpSpeed) : m_Position;
    Apply();
}

void Spring::UpdatePosition() {
    m_Position = MATH_UTILS::GetNaNSafeVector3((m_Position + m_Velocity) * Scale);

    // A NaN left in the velocity would pin that axis at 0 for good.
    m_Velocity = MATH_UTILS::GetNaNSafeVector3(m_Velocity);
}

void Spring::ShiftQueuedForces() {
    for (int slot = 0; slot < MaxDistribution; ++slot) {
        m_DistributedForce[slot] = slot + 1 < MaxDistribution ? m_DistributedForce[slot + 1] : Vector3();
        // A zero slot marks the end of the queue, which saves walking all the slots.
        if (m_DistributedForce[slot] == Vector3())
            return;
    }
}

void Spring::Apply() const {
    // The AddTo cases add to the transform's current value every frame, so the sum grows unless
    // something else rewrites that value in between. DontUpdate does not touch the transform.
    switch (m_Type) {
    case Type::DontUpdate: break;
    case Type::OverrideLocalPosition: m_Transform->SetLocalPosition(m_LerpedPosition); break;
    case Type::AddToLocalPosition:
        m_Transform->SetLocalPosition(m_Transform->LocalPosition() + m_LerpedPosition);
        break;
    case Type::OverrideLocalRotation: m_Transform->SetLocalEulerAngles(m_LerpedPosition); break;
    case Type::AddToLocalRotation:
        m_Transform->SetLocalEulerAngles(m_Transform->LocalEulerAngles() + m_LerpedPosition);
        break;
    }
}

}  // namespace hg

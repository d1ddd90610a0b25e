#include "engine/physics/world/JointLink.h"

#include "engine/physics/RagdollJoint.h"
#include "engine/physics/world/DynamicBody.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

namespace hg {
namespace {

// The constraint's frame has the twist axis as x and the swing axis as z. Its angles break down at 90 degrees about
// y, and at 180 about the others.
constexpr int TwistIndex = 3;
constexpr int SideSwingIndex = 4;
constexpr int SwingIndex = 5;
constexpr float MaxSideSwing = 80.0f;
constexpr float MaxTurn = 170.0f;

/// Newton metres for each kilogram of the limb. Without friction in its joints a ragdoll never stops twitching.
constexpr float FrictionPerKilogram = 0.1f;

constexpr int SolverRounds = 24;

}  // namespace

JointLink::JointLink(const RagdollJoint& joint, btDynamicsWorld& world) : m_joint(joint), m_world(world) {}

JointLink::~JointLink() {
    Release();
}

void JointLink::BeforeStep() {
    const Ref<RigidBody>& connected = m_joint.m_connectedBody;
    DynamicBody* limb = connected ? DynamicBody::Of(m_joint.m_body) : nullptr;
    DynamicBody* parent = DynamicBody::Of(connected);
    if (limb != m_limb || parent != m_parent) {
        Release();
        if (limb && limb != parent)
            Connect(*limb, parent);
    }
    if (m_post)
        m_post->setWorldTransform(ToBullet(connected->GetTransform().Position(), connected->GetTransform().Rotation()));
}

void JointLink::Release() {
    if (!m_constraint)
        return;
    m_world.removeConstraint(m_constraint.get());
    m_constraint.reset();
    m_post.reset();
    m_limb->HangsFrom = nullptr;
    m_limb->Wake();
    m_limb = m_parent = nullptr;
}

void JointLink::Connect(DynamicBody& limb, DynamicBody* parent) {
    m_limb = &limb;
    m_parent = parent;
    limb.HangsFrom = m_joint.m_connectedBody;
    if (!parent)
        m_post = std::make_unique<btRigidBody>(0.0f, nullptr, nullptr);

    // The pivot is taken as it is now, since animation may have moved bones that lie between the two.
    const Vector3 pivot = m_joint.GetTransform().PointToWorld(m_joint.m_anchor);
    const auto pivotIn = [&](const RigidBody& body, const DynamicBody* dynamic) {
        const Transform& transform = body.GetTransform();
        const Vector3 local = transform.DirectionToLocal(pivot - transform.Position());
        return dynamic ? local - dynamic->LocalCenterOfMass() : local;
    };
    const Quaternion axes = LookRotation(m_joint.m_swingAxis, Cross(m_joint.m_swingAxis, m_joint.m_twistAxis));
    m_constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        parent ? parent->Solid() : *m_post, limb.Solid(),
        ToBullet(pivotIn(*m_joint.m_connectedBody, parent), m_joint.m_restRotation * axes),
        ToBullet(pivotIn(limb.Owner(), &limb), axes), RO_XYZ);
    SetLimits();
    m_constraint->setOverrideNumSolverIterations(SolverRounds);
    m_world.addConstraint(m_constraint.get());
}

void JointLink::SetLimits() {
    const auto limit = [this](int index, float least, float most, float bound) {
        // Bullet measures how the parent is turned against the limb.
        m_constraint->setLimitReversed(index, ToRadians(Clamp(least, -bound, bound)),
                                       ToRadians(Clamp(most, -bound, bound)));
        m_constraint->enableMotor(index, true);
        m_constraint->setMaxMotorForce(index, FrictionPerKilogram * m_limb->Owner().Mass());
    };
    limit(TwistIndex, -m_joint.m_twist, m_joint.m_twist, MaxTurn);
    limit(SideSwingIndex, -m_joint.m_sideSwing, m_joint.m_sideSwing, MaxSideSwing);
    limit(SwingIndex, m_joint.m_swing.x, m_joint.m_swing.y, MaxTurn);
}

}  // namespace hg

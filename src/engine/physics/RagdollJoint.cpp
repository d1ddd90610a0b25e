/*
 * Ties the body on this object to another one and keeps the joint in the simulation while the
 * component is enabled. Validation finds both bodies and stores how this object is turned relative
 * to the other, which is the pose the limits count from.
 */
#include "engine/physics/RagdollJoint.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace hg {

void RagdollJoint::Describe(Type<RagdollJoint>& type) {
    type.Priority(EnginePriority);
    type.Field("ConnectedBody", &RagdollJoint::m_connectedBody);
    type.Field("Anchor", &RagdollJoint::m_anchor);
    type.Field("TwistAxis", &RagdollJoint::m_twistAxis);
    type.Field("SwingAxis", &RagdollJoint::m_swingAxis);
    type.Field("Swing", &RagdollJoint::m_swing);
    type.Field("SideSwing", &RagdollJoint::m_sideSwing);
    type.Field("Twist", &RagdollJoint::m_twist);
}

void RagdollJoint::OnValidate() {
    m_body = Object().Get<RigidBody>();
    // The search begins at the parent's object, so it cannot return this object's own body. A body
    // set in the data is kept.
    if (const Ref<Transform> parent = GetTransform().Parent(); parent && !m_connectedBody)
        m_connectedBody = parent->Object().GetInParents<RigidBody>();
    if (!m_body || !m_connectedBody) {
        Log::Error("{}: needs a body on its object and another to hang from", Location());
        return;
    }
    // With the connected body turned 30 degrees and this object 50 about the same axis, this holds
    // 20.
    m_restRotation = Inverse(m_connectedBody->GetTransform().Rotation()) * GetTransform().Rotation();
}

void RagdollJoint::OnEnable() {
    PhysicsWorld::Get().Simulation.Add(*this);
}

void RagdollJoint::OnDisable() {
    PhysicsWorld::Get().Simulation.Remove(*this);
}

}  // namespace hg

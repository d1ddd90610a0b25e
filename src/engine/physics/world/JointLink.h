#pragma once

#include "engine/base/Rotation.h"

#include <memory>

class btDynamicsWorld;
class btGeneric6DofSpring2Constraint;
class btRigidBody;

namespace hg {

class DynamicBody;
class RagdollJoint;

/// A running `RagdollJoint`. It holds a constraint for as long as the joint's body is simulated.
class JointLink {
public:
    JointLink(const RagdollJoint& joint, btDynamicsWorld& world);
    ~JointLink();

    bool IsFor(const RagdollJoint& joint) const { return &joint == &m_joint; }
    bool Holds(const DynamicBody& body) const { return &body == m_limb || &body == m_parent; }

    /// The bodies must be ready, and their transforms show their true poses.
    void BeforeStep();
    void Release();

private:
    void Connect(DynamicBody& limb, DynamicBody* parent);
    void SetLimits();

    const RagdollJoint& m_joint;
    btDynamicsWorld& m_world;
    DynamicBody* m_limb = nullptr;
    DynamicBody* m_parent = nullptr;
    std::unique_ptr<btRigidBody> m_post;  ///< Stands in for a connected body that is not simulated.
    std::unique_ptr<btGeneric6DofSpring2Constraint> m_constraint;
};

}  // namespace hg

#pragma once

#include "engine/base/Rotation.h"
#include "engine/physics/RigidBody.h"

namespace hg {

/// Hangs the body on its object from another, as a shoulder hangs an arm. The limits count from the pose in which the
/// two were loaded, however animation has bent them since. Joined bodies do not collide with each other.
class RagdollJoint final : public Component {
public:
    static void Describe(Type<RagdollJoint>& type);

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class JointLink;

    Ref<RigidBody> m_connectedBody;     ///< When empty, the nearest body above.
    Vector3 m_anchor;                   ///< The pivot. This and the axes are in the object's own space.
    Vector3 m_twistAxis = Axis::Up;     ///< Along the limb.
    Vector3 m_swingAxis = Axis::Right;  ///< What the limb mainly bends about.
    Vector2 m_swing{-40.0f, 40.0f};     ///< The least and the most degrees about the swing axis, within 170.
    float m_sideSwing = 40.0f;          ///< Degrees to either side of that bend.
    float m_twist = 20.0f;              ///< Degrees either way about the twist axis.

    Ref<RigidBody> m_body;
    Quaternion m_restRotation;  ///< Of this object, in the space of the connected body.
};

}  // namespace hg

#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/shapes/Bullet.h"
#include "engine/scene/Transform.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace hg {

class Proxy;
class Simulation;

/// A `RigidBody` for as long as it is simulated. The component keeps the settings and the velocities; this keeps the
/// true pose, which runs up to a step ahead of the transform.
class DynamicBody final : public TransformWatcher {
public:
    DynamicBody(RigidBody& owner, Simulation& simulation);
    ~DynamicBody();
    DynamicBody(const DynamicBody&) = delete;
    DynamicBody& operator=(const DynamicBody&) = delete;

    /// Null for a body that is not simulated.
    static DynamicBody* Of(const Ref<RigidBody>& body) { return body ? body->m_dynamic.get() : nullptr; }

    RigidBody& Owner() const { return m_owner; }
    btRigidBody& Solid() { return m_solid; }

    void AddPart(Proxy& proxy);
    void RemovePart(Proxy& proxy);

    /// Takes the body apart if the part has moved within it.
    void CheckPlaceOf(const Proxy& proxy);

    /// An index out of range means the nearest end.
    const Proxy& Part(int index) const;

    template <class Visit>
    void ForEachPart(const Visit& visit) const {
        for (const BodyPart& part : m_parts)
            visit(*part.Source);
    }

    bool IsAwake() const { return m_solid.isActive(); }
    bool IsMoving() const { return m_isMoving || IsAwake(); }
    void Wake();

    /// It touched something in the last step.
    void NoteTouch() { m_isTouching = true; }

    /// Takes over whatever the game has done to the transform.
    void FollowTransform();

    /// Puts the parts together if need be, and hands the component's settings to Bullet.
    void MakeReady();

    void BeforeStep(Vector3 gravity);
    void AfterStep();

    /// Sets the transform to the pose that lies `fraction` of the way through the last step.
    void Show(float fraction);

    /// In the object's space, at the world's scale.
    Vector3 LocalCenterOfMass() const { return m_centerOfMass; }

    /// Where the transform shows it, which is also where casts find the colliders.
    Vector3 CenterOfMass() const { return m_shown.Position + m_shown.Rotation * m_centerOfMass; }

    /// The angular velocity that an angular impulse adds.
    Vector3 SpinFrom(Vector3 angularImpulse) const;
    Vector3 VelocityBeforeStep() const { return m_velocityBeforeStep; }

    Ref<RigidBody> HangsFrom;  ///< By a joint.
    int Depth = 0;             ///< In the hierarchy.

private:
    struct BodyPart {
        Proxy* Source;
        Vector3 Position;  ///< In the object's space, at the world's scale.
        Quaternion Rotation;
    };

    void OnTransformChanged() override;
    BodyPart Locate(Proxy& proxy) const;
    void Assemble();
    void Dismantle();
    void WeighParts();
    void PlaceSolid();
    void StopAtSurfaces();

    RigidBody& m_owner;
    Simulation& m_simulation;
    std::vector<BodyPart> m_parts;
    btCompoundShape m_shape{false};
    btRigidBody m_solid;
    bool m_isAssembled = false;
    bool m_isMoving = false;
    bool m_isTouching = false;

    Vector3 m_centerOfMass;
    Vector3 m_inertiaPerKilogram;

    // A ball within the largest part, which is never let through a surface.
    const Proxy* m_corePart = nullptr;
    Vector3 m_coreCenter;
    float m_coreRadius = 0.0f;
    bool m_wasStopped = false;

    Pose m_previous;
    Pose m_current;
    Pose m_shown;
    Vector3 m_velocityBeforeStep;
};

}  // namespace hg

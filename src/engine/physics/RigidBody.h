#pragma once

#include "engine/base/Flags.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

#include <memory>

namespace hg {

class DynamicBody;

enum class ForceMode {
    Force,           ///< Newtons, for the length of one physics step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< The same, whatever the mass.
};

/// The motions that a body is denied, along and about the world's axes.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
};

template <>
inline constexpr bool IsFlags<Freeze> = true;

template <class E>
class EnumType;
void Describe(EnumType<Freeze>& type);

/// Makes one body of the colliders on and below its object, down to the next body. Setting its transform teleports it.
/// Pushes do nothing while it is kinematic or not running. A value that is not finite is logged and ignored.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    /// A kinematic body is moved only through its transform. Becoming one stops it.
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Kilograms; at least a gram.
    float Mass() const { return m_mass; }
    void SetMass(float mass);

    bool UsesGravity() const { return m_usesGravity; }
    void SetUsesGravity(bool usesGravity);

    Freeze Frozen() const { return m_frozen; }
    void SetFrozen(Freeze frozen);

    Vector3 Velocity() const { return m_velocity; }
    void SetVelocity(Vector3 velocity);

    /// Radians per second about the world's axes.
    Vector3 AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity);
    void SetMaxAngularSpeed(float radiansPerSecond);

    /// Whether it is simulated and has come to rest.
    bool IsSleeping() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// About the object's own axes.
    void AddLocalTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// Pushes away from `center`, fading to nothing at `radius`; with a radius of 0 it does not fade.
    /// The push seems to come from `lift` metres further down, which throws things up.
    void AddExplosionForce(float force, Vector3 center, float radius, float lift = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DynamicBody;

    /// Enters or leaves the simulation, as the switches now demand.
    void UpdateMembership();
    void Wake();

    /// The simulated body with its shape and mass up to date, or null.
    DynamicBody* Ready();
    bool Accepts(Vector3 value) const;

    /// The impulse that a push amounts to.
    Vector3 ToImpulse(Vector3 force, ForceMode mode) const;

    float m_mass = 1.0f;
    float m_drag = 0.0f;  ///< The share of its speed lost per second.
    float m_angularDrag = 0.05f;
    float m_maxAngularSpeed = 7.0f;
    bool m_usesGravity = true;
    bool m_isKinematic = false;
    Freeze m_frozen = Freeze::None;
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    std::unique_ptr<DynamicBody> m_dynamic;  ///< Only while it is simulated.
};

}  // namespace hg

#pragma once

#include "engine/base/Flags.h"
#include "engine/physics/SimpleColliders.h"

namespace hg {

/// Where a character was touched during a move.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

template <>
inline constexpr bool IsFlags<CollisionFlags> = true;

/// An upright capsule that goes where it is told as far as the world allows. It has no gravity of its own and pushes
/// nothing. Setting its transform teleports it.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Type<CharacterController>& type);

    /// Moves by `motion` metres, sliding along walls and climbing steps and slopes. What is left of a downward motion
    /// is dropped on ground that it can stand on. Does nothing while the component is not running.
    CollisionFlags Move(Vector3 motion);

    /// Whether the last move ended on ground that it can stand on.
    bool IsGrounded() const { return m_isGrounded; }

    /// What the last move really covered, per second of its frame. A frame without time leaves it as it is.
    Vector3 Velocity() const { return m_velocity; }

    /// The steepest ground that it can stand on, in degrees.
    float SlopeLimit() const { return m_slopeLimit; }

private:
    float m_slopeLimit = 45.0f;
    float m_stepHeight = 0.3f;
    float m_skinWidth = 0.02f;  ///< The gap that it keeps to everything, the ground included.
    bool m_isGrounded = false;
    Vector3 m_velocity;
};

}  // namespace hg

#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace hg {

class Route;
struct Heading;
struct Walkways;

/// Walks its object over the navigation mesh, with the object's origin on the ground, keeping clear of other agents.
/// Setting the transform's position puts it on the mesh nearby; where there is none, it stands and does nothing.
/// It turns its object only while it is heading somewhere.
class NavigationAgent final : public Component {
public:
    static void Describe(Type<NavigationAgent>& type);

    NavigationAgent();
    ~NavigationAgent() override;

    /// Metres per second. A negative speed, or one that is not finite, is 0.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);

    /// Where it stands, when it has none. Disabling the agent drops its destination.
    Vector3 Destination() const;

    /// Cheap enough for every frame. A destination that cannot be reached leads to the nearest point that can.
    /// One that is not finite is logged and ignored.
    void SetDestination(Vector3 destination);

    /// A stopped agent brakes, cannot be shoved, and keeps its destination for later.
    bool IsStopped() const { return m_isStopped; }
    void SetStopped(bool isStopped) { m_isStopped = isStopped; }

    /// How it really moved in the last frame in which time passed.
    Vector3 Velocity() const { return m_velocity; }

    /// As of the last frame in which time passed.
    bool IsOnMesh() const { return m_route != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// Follows a transform that was moved, and brings the route up to date with the destination.
    void Prepare(Walkways& ways);
    void JoinCrowd(Walkways& ways) const;
    void Walk(Walkways& ways, int crowdNumber, float delta);
    void OnMeshChanged();
    void LeaveMesh();

    void EnterMesh(Walkways& ways);
    void PlantFeet(const Walkways& ways);
    float SpeedFor(const Heading& heading, float delta) const;

    float m_speed = 3.5f;
    float m_acceleration = 8.0f;      ///< Metres per second squared, for braking too.
    float m_turnSpeed = 240.0f;       ///< Degrees per second.
    float m_stoppingDistance = 0.0f;  ///< How far before the end of its path it halts.
    float m_radius = 0.4f;            ///< Against other agents, up to about a metre. Walls go by the surface's radius.
    bool m_isStopped = false;
    std::optional<Vector3> m_destination;
    std::optional<Vector3> m_leftAt;  ///< The transform's position when the agent last looked at it or set it.
    Vector3 m_pace;                   ///< The level velocity of its legs, before walls and shoves.
    Vector3 m_velocity;
    std::unique_ptr<Route> m_route;
};

}  // namespace hg

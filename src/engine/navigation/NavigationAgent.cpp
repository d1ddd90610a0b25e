#include "engine/navigation/NavigationAgent.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/walk/Route.h"
#include "engine/navigation/walk/Walkways.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>

namespace hg {
namespace {

/// How far from the mesh an agent may be put and still find its way onto it.
constexpr float EntryReach = 3.0f;

constexpr float ArrivalDistance = 0.02f;

/// Metres per second at which overlapping agents part.
constexpr float ShoveSpeed = 3.0f;

/// A shove shorter than this is not worth moving for, which lets a huddle come to rest.
constexpr float LeastShove = 0.005f;

}  // namespace

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Priority(EnginePriority);
    type.Field("Speed", &NavigationAgent::Speed, &NavigationAgent::SetSpeed);
    type.Field("Acceleration", &NavigationAgent::m_acceleration);
    type.Field("TurnSpeed", &NavigationAgent::m_turnSpeed);
    type.Field("StoppingDistance", &NavigationAgent::m_stoppingDistance);
    type.Field("Radius", &NavigationAgent::m_radius);
    type.State("Destination", &NavigationAgent::Destination, &NavigationAgent::SetDestination);
    type.State("IsStopped", &NavigationAgent::IsStopped, &NavigationAgent::SetStopped);
    type.State("Velocity", &NavigationAgent::Velocity);
    type.State("IsOnMesh", &NavigationAgent::IsOnMesh);
}

NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::SetSpeed(float speed) {
    m_speed = IsFinite(speed) ? std::max(speed, 0.0f) : 0.0f;
}

Vector3 NavigationAgent::Destination() const {
    return m_destination.value_or(GetTransform().Position());
}

void NavigationAgent::SetDestination(Vector3 destination) {
    if (IsFinite(destination))
        m_destination = destination;
    else
        Log::Error("{}: ignored a destination that is not finite", Location());
}

void NavigationAgent::OnEnable() {
    Navigation::Instance().Add(*this);
}

void NavigationAgent::OnDisable() {
    Navigation::Instance().Remove(*this);
    LeaveMesh();
    m_destination.reset();
}

void NavigationAgent::LeaveMesh() {
    m_route.reset();
    m_leftAt.reset();
    m_pace = m_velocity = {};
}

void NavigationAgent::OnMeshChanged() {
    if (!m_route || !m_route->Revise())
        m_leftAt.reset();
}

void NavigationAgent::Prepare(Walkways& ways) {
    if (m_leftAt != GetTransform().Position())
        EnterMesh(ways);
    if (m_route && m_destination)
        m_route->Aim(*m_destination);
}

void NavigationAgent::JoinCrowd(Walkways& ways) const {
    const Vector3 position = GetTransform().Position();
    const float toGo = m_destination ? Distance(position, *m_destination) : std::numeric_limits<float>::infinity();
    ways.Crowd.Add({.Position = position, .Radius = m_radius, .IsStopped = m_isStopped, .DistanceToGo = toGo});
}

void NavigationAgent::EnterMesh(Walkways& ways) {
    const Vector3 position = GetTransform().Position();
    const std::optional<Spot> spot = ways.Mesh.Nearest(position, EntryReach);
    if (!spot) {
        LeaveMesh();
        m_leftAt = position;
        return;
    }

    if (m_route)
        m_route->Restart(*spot);
    else
        m_route = std::make_unique<Route>(ways.Mesh, ways.Search, *spot);
    PlantFeet(ways);
}

/// On hilly ground the last height of the feet is a better guess than the mesh, so the look for the ground starts
/// there.
void NavigationAgent::PlantFeet(const Walkways& ways) {
    Transform& transform = GetTransform();
    const Vector3 onMesh = m_route->Here().Point;
    const float slack = ways.Mesh.HeightSlack();
    const float guess = Clamp(transform.Position().y, onMesh.y - slack, onMesh.y + slack);
    const float height = ways.Surface.GroundHeight({onMesh.x, guess, onMesh.z}).value_or(onMesh.y);
    transform.SetPosition({onMesh.x, height, onMesh.z});
    m_leftAt = transform.Position();
}

/// It plans to brake at half its strength, which leaves the rest for steering into the destination.
float NavigationAgent::SpeedFor(const Heading& heading, float delta) const {
    const float distance = heading.DistanceLeft - m_stoppingDistance;
    if (distance <= ArrivalDistance || m_acceleration <= 0.0f)
        return 0.0f;
    return std::min({m_speed, std::sqrt(m_acceleration * distance), distance / delta});
}

void NavigationAgent::Walk(Walkways& ways, int crowdNumber, float delta) {
    const Heading heading = m_destination && !m_isStopped ? m_route->LookAhead() : Heading{};
    const float speed = SpeedFor(heading, delta);
    const Crowd::Advice advice = ways.Crowd.Advise(crowdNumber, heading.Direction * speed, heading.DistanceLeft);
    m_pace = MoveTowards(m_pace, advice.Velocity, std::abs(m_acceleration) * delta);

    Transform& transform = GetTransform();
    const Vector3 before = transform.Position();
    const Vector3 shove = Length(advice.Shove) < LeastShove ? Vector3() : ClampLength(advice.Shove, ShoveSpeed * delta);
    if (const Vector3 step = m_pace * delta + shove; step != Vector3()) {
        m_route->Move(step);
        PlantFeet(ways);
    }
    m_velocity = (transform.Position() - before) / delta;

    // Hemmed in by others, it faces where it wants to go and not where it is jostled to.
    if (speed > 0.0f) {
        const Quaternion facing = LookRotation(m_pace + heading.Direction * std::max(speed - Length(m_pace), 0.0f));
        transform.SetRotation(RotateTowards(transform.Rotation(), facing, m_turnSpeed * delta));
    }
}

}  // namespace hg

/*
 * Owns the walkable mesh of the one running surface, and the lists of agents and obstacles that
 * register themselves. Changes to obstacles only set a time for carving; the frame update carves
 * when that time has come, and then walks the agents. Agents and obstacles may register before
 * there is a surface, and wait in their lists until one is added.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/walk/Walkways.h"
#include "engine/scene/ComponentType.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>

namespace hg {
namespace {

constexpr double AtOnce = 0.0;
constexpr double Never = std::numeric_limits<double>::infinity();

/// Carving is too dear for every frame, so the mesh follows a moving obstacle this many seconds behind.
constexpr double MovedObstacleDelay = 0.5;

}  // namespace

Navigation::Navigation() : m_carveTime(Never) {}
// Defined here, where Walkways is a complete type that the unique_ptr can delete.
Navigation::~Navigation() = default;

bool Navigation::CanReach(Vector3 from, Vector3 to, float tolerance) {
    Navigation& self = Instance();
    if (!self.m_ways)
        return false;
    // A pending carve is not waited for, so the answer counts obstacles that have just moved.
    // FindPath takes the mesh as last carved.
    if (self.m_carveTime != Never)
        self.Carve();

    const WalkMesh& mesh = self.m_ways->Mesh;
    const std::optional<Spot> start = mesh.Nearest(from, tolerance);
    return start && mesh.Nearest(to, tolerance, &*start);
}

std::vector<Vector3> Navigation::FindPath(Vector3 from, Vector3 to, float tolerance) {
    if (!Instance().m_ways)
        return {};
    const WalkMesh& mesh = Instance().m_ways->Mesh;
    const std::optional<Spot> start = mesh.Nearest(from, tolerance);
    return start ? mesh.CornersBetween(*start, mesh.NearestReachable(*start, to)) : std::vector<Vector3>();
}

void Navigation::Add(const NavigationSurface& surface, const BakedMesh& mesh) {
    if (m_ways)
        throw std::logic_error("another NavigationSurface is running: " + m_ways->Surface.Location());
    m_ways = std::make_unique<Walkways>(surface, mesh);
    // Obstacles that were added before the surface still have to be cut out of its mesh.
    m_carveTime = AtOnce;
}

void Navigation::Remove(const NavigationSurface& surface) {
    if (!m_ways || &m_ways->Surface != &surface)
        return;
    // The agents' routes refer to the mesh and search inside the walkways, so they must go first.
    for (NavigationAgent* agent : m_agents)
        agent->LeaveMesh();
    m_ways.reset();
}

void Navigation::Add(NavigationAgent& agent) {
    m_agents.push_back(&agent);
}

void Navigation::Remove(NavigationAgent& agent) {
    std::erase(m_agents, &agent);
}

void Navigation::Add(const NavigationObstacle& obstacle) {
    m_obstacles.push_back(&obstacle);
    m_carveTime = AtOnce;
}

void Navigation::Remove(const NavigationObstacle& obstacle) {
    std::erase(m_obstacles, &obstacle);
    m_carveTime = AtOnce;
}

void Navigation::NoteMovedObstacle() {
    // The earlier time wins, so an obstacle that keeps moving cannot put the carve off for ever:
    // moves at 10.0 and 10.1 seconds still carve at 10.5.
    m_carveTime = std::min(m_carveTime, Time::PreciseNow() + MovedObstacleDelay);
}

void Navigation::Update() {
    if (!m_ways)
        return;
    if (Time::PreciseNow() >= m_carveTime)
        Carve();
    // Walking divides by the time step, so a frame in which no time passes must skip it.
    if (Time::Delta() > 0.0f)
        WalkAgents(Time::Delta());
}

void Navigation::Carve() {
    m_carveTime = Never;
    std::vector<Footprint> footprints;
    footprints.reserve(m_obstacles.size());
    for (const NavigationObstacle* obstacle : m_obstacles)
        footprints.push_back(obstacle->GetFootprint());
    if (!m_ways->Mesh.SetFootprints(std::move(footprints)))
        return;
    for (NavigationAgent* agent : m_agents)
        agent->OnMeshChanged();
}

void Navigation::WalkAgents(float delta) {
    Walkways& ways = *m_ways;
    ways.Crowd.Clear();
    for (NavigationAgent* agent : m_agents) {
        // This may put the agent on the mesh or take it off, so it comes before the question
        // whether it is on it.
        agent->Prepare(ways);
        if (agent->IsOnMesh())
            agent->JoinCrowd(ways);
    }

    // The search runs after all agents have set their aims and before they walk. The crowd is
    // complete by now too, so the first agent to walk already takes account of the last.
    ways.Search.Advance();

    // Numbers must match the order of joining, so agents off the mesh are skipped in both loops.
    // If the second of three is off it, the third has number 1.
    int crowdNumber = 0;
    for (NavigationAgent* agent : m_agents) {
        if (agent->IsOnMesh())
            agent->Walk(ways, crowdNumber++, delta);
    }
}

void RegisterNavigationComponents() {
    ComponentTypes::Register<NavigationSurface, NavigationAgent, NavigationObstacle>();
}

}  // namespace hg

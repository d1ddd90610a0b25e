#pragma once

#include "engine/base/Service.h"
#include "engine/base/Vector.h"

#include <memory>
#include <vector>

namespace hg {

class NavigationAgent;
class NavigationObstacle;
class NavigationSurface;
struct BakedMesh;
struct Walkways;

/// Keeps the scene's navigation mesh in step with its obstacles, and walks the agents over it.
class Navigation final : public Service<Navigation> {
public:
    Navigation();
    ~Navigation();

    /// Whether an agent could walk from one point to the other with the obstacles as they are now. Each point must
    /// lie within `tolerance` metres of the mesh. False when the scene has none.
    static bool CanReach(Vector3 from, Vector3 to, float tolerance = 0.5f);

    /// The corners of the shortest way, ending as near to `to` as can be reached. Empty without a mesh at `from`.
    /// It searches at once and allocates, so it suits tools; in the game, agents find their own ways.
    static std::vector<Vector3> FindPath(Vector3 from, Vector3 to, float tolerance = 1.0f);

    /// Throws when another surface is running. `mesh` must last until the surface is removed.
    void Add(const NavigationSurface& surface, const BakedMesh& mesh);
    void Remove(const NavigationSurface& surface);

    void Add(NavigationAgent& agent);
    void Remove(NavigationAgent& agent);

    void Add(const NavigationObstacle& obstacle);
    void Remove(const NavigationObstacle& obstacle);
    void NoteMovedObstacle();

    /// Calls no game code.
    void Update();

private:
    void Carve();
    void WalkAgents(float delta);

    std::unique_ptr<Walkways> m_ways;
    std::vector<NavigationAgent*> m_agents;
    std::vector<const NavigationObstacle*> m_obstacles;
    double m_carveTime;  ///< When the mesh next catches up with the obstacles; infinite while it is in step.
};

void RegisterNavigationComponents();

}  // namespace hg

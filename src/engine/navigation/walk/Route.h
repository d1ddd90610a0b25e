#pragma once

#include "engine/navigation/walk/PathSearch.h"

#include <DetourPathCorridor.h>

#include <span>

namespace hg {

/// The way that a route leads next.
struct Heading {
    Vector3 Direction;          ///< Level; zero at the end of the path.
    float DistanceLeft = 0.0f;  ///< Infinite while the end is still some corners away.
};

/// An agent's place on the mesh and its path from there. A destination that creeps only drags the end of the path
/// along; a search is asked for when that fails or the path has grown stale, and the old path serves meanwhile.
class Route {
public:
    Route(WalkMesh& mesh, PathSearch& search, const Spot& start);
    ~Route();

    Spot Here() const;

    /// The reachable spot nearest to the destination.
    const Spot& Goal() const { return m_goal; }

    /// Drops the path and starts afresh from `start`.
    void Restart(const Spot& start);

    /// Has the next `Aim` plan anew, since the mesh has changed. Returns whether the polygon underfoot is still there.
    bool Revise();

    /// To be called every frame that there is a destination.
    void Aim(Vector3 destination);

    /// The answer of a search, which began when the route was at `start` and led to `goal`.
    void TakePath(const Spot& start, const Spot& goal, std::span<const dtPolyRef> path);

    Heading LookAhead();

    /// Moves as far as the edges of the mesh allow, sliding along them.
    void Move(Vector3 step);

private:
    /// Returns whether the path now ends at the goal.
    bool DragEndToGoal();
    bool IsStale() const;

    WalkMesh& m_mesh;
    PathSearch& m_search;
    dtPathCorridor m_corridor;
    std::optional<Vector3> m_destination;  ///< The one that `m_goal` was found for.
    Spot m_goal;
    float m_dragged = 0.0f;  ///< Metres that the end has moved since the last search.
    int m_stageLength = 0;   ///< The polygons of a path that stopped short of its goal; otherwise 0.
};

}  // namespace hg

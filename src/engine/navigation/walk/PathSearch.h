#pragma once

#include "engine/navigation/walk/WalkMesh.h"

#include <array>

namespace hg {

class Route;

/// In polygons. A longer way is planned in stages.
inline constexpr int MaxPathLength = 512;

/// Finds paths for the routes that ask, in turn, with a fixed amount of work in a frame however many there are.
class PathSearch {
public:
    explicit PathSearch(WalkMesh& mesh) : m_mesh(mesh) {}

    /// A route that is already waiting keeps its place.
    void Request(Route& route);
    void Cancel(Route& route);

    /// Does one frame's share.
    void Advance();

private:
    void Begin();
    void Finish();

    WalkMesh& m_mesh;
    std::vector<Route*> m_waiting;
    std::optional<Spot> m_start;  ///< Of the search under way, which is for the first that waits.
    Spot m_goal;
    std::array<dtPolyRef, MaxPathLength> m_path{};
};

}  // namespace hg

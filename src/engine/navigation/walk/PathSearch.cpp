/*
 * Runs one sliced search at a time on the mesh's shared query, always for the route at the front
 * of the queue. An empty `m_start` means that no search has begun for that route.
 */
#include "engine/navigation/walk/PathSearch.h"

#include "engine/navigation/walk/Route.h"

#include <algorithm>

namespace hg {
namespace {

/// A count and not a time, so that agents walk alike on every machine.
constexpr int StepsPerFrame = 800;

/// What starting and finishing a search counts for.
constexpr int StepsPerSearch = 16;

}  // namespace

void PathSearch::Request(Route& route) {
    if (std::ranges::find(m_waiting, &route) == m_waiting.end())
        m_waiting.push_back(&route);
}

void PathSearch::Cancel(Route& route) {
    // Without this the next route in line would be given the rest of this one's search.
    if (!m_waiting.empty() && m_waiting.front() == &route)
        m_start.reset();
    std::erase(m_waiting, &route);
}

void PathSearch::Advance() {
    int stepsLeft = StepsPerFrame;
    while (stepsLeft > 0 && !m_waiting.empty()) {
        if (!m_start)
            Begin();
        int steps = 0;
        if (!dtStatusInProgress(m_mesh.Query()->updateSlicedFindPath(stepsLeft, &steps)))
            Finish();
        // The fixed charge makes even searches of no steps use up the frame: 84 steps cost 100 of
        // the 800.
        stepsLeft -= steps + StepsPerSearch;
    }
}

void PathSearch::Begin() {
    m_start = m_waiting.front()->Here();
    m_goal = m_waiting.front()->Goal();
    m_mesh.Query()->initSlicedFindPath(m_start->Polygon, m_goal.Polygon, &m_start->Point.x, &m_goal.Point.x,
                                       m_mesh.Filter());
}

void PathSearch::Finish() {
    int length = 0;
    m_mesh.Query()->finalizeSlicedFindPath(m_path.data(), &length, MaxPathLength);

    Route& route = *m_waiting.front();
    const Spot start = *m_start;
    // Leaves the queue before `TakePath`, which may request again; a route still waiting would
    // have that request ignored. `m_start` is copied first because this resets it.
    Cancel(route);
    if (length > 0)
        route.TakePath(start, m_goal, std::span(m_path.data(), length));
}

}  // namespace hg

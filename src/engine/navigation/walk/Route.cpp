#include "engine/navigation/walk/Route.h"

#include "engine/navigation/walk/Flat.h"

#include <algorithm>
#include <limits>

namespace hg {
namespace {

/// Points closer than this, in metres, count as the same.
constexpr float SamePlace = 0.02f;

/// A destination may move by this share of its distance before the path takes notice.
constexpr float UnnoticedShare = 0.03f;
constexpr float LongestUnnoticed = 2.0f;

/// The farthest that the end of a path is dragged in one go.
constexpr float LongestDrag = 3.0f;

/// A dragged path follows the destination's trail, so it is planned anew after this share of its distance.
constexpr float StaleShare = 0.25f;
constexpr float LeastStaleDrag = 2.0f;

constexpr int CornersAhead = 3;
constexpr float ShortcutRange = 12.0f;

Vector3 ToVector(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

Route::Route(WalkMesh& mesh, PathSearch& search, const Spot& start) : m_mesh(mesh), m_search(search) {
    // Twice what a search gives, to leave room for dragging either end.
    m_corridor.init(2 * MaxPathLength);
    Restart(start);
}

Route::~Route() {
    m_search.Cancel(*this);
}

Spot Route::Here() const {
    return {m_corridor.getFirstPoly(), ToVector(m_corridor.getPos())};
}

void Route::Restart(const Spot& start) {
    m_search.Cancel(*this);
    m_corridor.reset(start.Polygon, &start.Point.x);
    m_destination.reset();
    m_dragged = 0.0f;
    m_stageLength = 0;
}

bool Route::Revise() {
    m_search.Cancel(*this);
    m_destination.reset();
    return m_corridor.isValid(1, m_mesh.Query(), m_mesh.Filter());
}

void Route::Aim(Vector3 destination) {
    if (m_corridor.getPathCount() < m_stageLength / 2)
        m_search.Request(*this);

    const float unnoticed = Clamp(UnnoticedShare * Distance(Here().Point, destination), SamePlace, LongestUnnoticed);
    const bool isFirst = !m_destination;
    if (!isFirst && Distance(*m_destination, destination) <= unnoticed)
        return;

    m_destination = destination;
    m_goal = m_mesh.NearestReachable(Here(), destination);
    if (isFirst || !DragEndToGoal() || IsStale())
        m_search.Request(*this);
}

bool Route::DragEndToGoal() {
    const float distance = FlatDistance(ToVector(m_corridor.getTarget()), m_goal.Point);
    if (distance > LongestDrag)
        return false;

    m_dragged += distance;
    m_corridor.moveTargetPosition(&m_goal.Point.x, m_mesh.Query(), m_mesh.Filter());
    const Vector3 end = ToVector(m_corridor.getTarget());
    if (FlatDistance(end, m_goal.Point) > SamePlace)
        return false;

    // On the edge between two polygons either will do, but one on another storey will not.
    Vector3 onLast;
    m_mesh.Query()->closestPointOnPoly(m_corridor.getLastPoly(), &end.x, &onLast.x, nullptr);
    return std::abs(onLast.y - m_goal.Point.y) < m_mesh.HeightSlack();
}

bool Route::IsStale() const {
    return m_dragged > std::max(LeastStaleDrag, StaleShare * Distance(Here().Point, m_goal.Point));
}

void Route::TakePath(const Spot& start, const Spot& goal, std::span<const dtPolyRef> path) {
    const Spot here = Here();
    const int length = static_cast<int>(path.size());
    Vector3 end;
    m_mesh.Query()->closestPointOnPoly(path.back(), &goal.Point.x, &end.x, nullptr);
    m_corridor.reset(start.Polygon, &start.Point.x);
    m_corridor.setCorridor(&end.x, path.data(), length);
    m_dragged = 0.0f;
    m_stageLength = path.back() == goal.Polygon ? 0 : length;

    // Both the agent and its goal may have moved on while the search ran.
    if (here.Point != start.Point)
        Move(here.Point - start.Point);
    if (FlatDistance(Here().Point, here.Point) > SamePlace)
        Restart(here);
    else if (goal.Point != m_goal.Point && !DragEndToGoal())
        m_search.Request(*this);
}

Heading Route::LookAhead() {
    std::array<Vector3, CornersAhead> corners;
    std::array<unsigned char, CornersAhead> flags{};
    std::array<dtPolyRef, CornersAhead> polygons{};
    const int count = m_corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), CornersAhead, m_mesh.Query(),
                                             m_mesh.Filter());
    if (count == 0)
        return {};

    // A search goes by the middles of edges, so its path has kinks that a look past the next corner takes out.
    if (count > 1)
        m_corridor.optimizePathVisibility(&corners[1].x, ShortcutRange, m_mesh.Query(), m_mesh.Filter());

    const Vector3 here = Here().Point;
    Heading heading{.Direction = Normalized(Flat(corners[0] - here))};
    for (int corner = 0; corner < count; ++corner)
        heading.DistanceLeft += FlatDistance(corner == 0 ? here : corners[corner - 1], corners[corner]);
    if (!(flags[count - 1] & DT_STRAIGHTPATH_END))
        heading.DistanceLeft = std::numeric_limits<float>::infinity();
    return heading;
}

void Route::Move(Vector3 step) {
    const Vector3 wanted = Here().Point + step;
    m_corridor.movePosition(&wanted.x, m_mesh.Query(), m_mesh.Filter());
}

}  // namespace hg

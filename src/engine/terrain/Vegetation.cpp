#include "engine/terrain/Vegetation.h"

#include "engine/data/Type.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/TrunkCollider.h"
#include "engine/scene/Find.h"

namespace hg {
namespace {

/// Metres that a plant may reach beyond its terrain.
constexpr float Overhang = 30.0f;

/// Metres below a plant's foot at which scenery still covers it: a floor laid flush with the ground is seldom at
/// exactly its height, and may dip a little under it where the ground rises.
constexpr float SunkenCover = 0.2f;

/// Twice the area in square metres, as seen from above, below which a triangle stands on its edge and covers nothing.
constexpr float LeastCoverArea = 1e-6f;

/// How far outside a triangle, as a share of its size, a point still counts as inside, so that none slips between
/// two neighbours.
constexpr float EdgeTolerance = 1e-5f;

/// Twice the area, as seen from above, of the triangle of the three points: positive when they run anticlockwise.
float SideOf(Vector3 from, Vector3 to, Vector3 point) {
    return (to.x - from.x) * (point.z - from.z) - (to.z - from.z) * (point.x - from.x);
}

}  // namespace

void Vegetation::Describe(Type<Vegetation>& type) {
    type.Base<Drawable>();
    type.Field("Data", &Vegetation::m_data);
    type.Field("CoverLayers", &Vegetation::m_coverLayers);
    type.Field("CoverHeight", &Vegetation::m_coverHeight);
}

void Vegetation::OnValidate() {
    if (m_data)
        LayOut();
}

const PlantGrid& Vegetation::Plants(std::size_t kind) const {
    return m_plants.empty() ? m_data->Plants(kind) : m_plants.at(kind);
}

void Vegetation::LayOut() {
    m_plants.clear();
    if (m_coverHeight <= 0.0f)
        return;

    m_plants = m_data->AllPlants();
    const Vector3 corner = GetTransform().Position();
    std::vector<Vector3> corners;
    for (const Ref<Collider>& collider : Find::All<Collider>()) {
        if (!IsCover(*collider))
            continue;
        corners.clear();
        collider->AppendTriangles(corners);
        for (std::size_t first = 0; first + 2 < corners.size(); first += 3)
            ClearBeneath(corners[first] - corner, corners[first + 1] - corner, corners[first + 2] - corner);
    }
}

bool Vegetation::IsCover(const Collider& collider) const {
    return m_coverLayers.Contains(collider.Object().GetLayer()) && collider.IsEnabled() && !collider.IsTrigger() &&
           !dynamic_cast<const TerrainCollider*>(&collider) && !dynamic_cast<const TrunkCollider*>(&collider) &&
           !NavigationSurface::CanMove(collider.Object());
}

/// Takes away the plants without a trunk whose foot the triangle covers. Its corners are measured from the terrain's
/// corner.
void Vegetation::ClearBeneath(Vector3 a, Vector3 b, Vector3 c) {
    const float area = SideOf(a, b, c);
    if (std::abs(area) < LeastCoverArea)
        return;
    const Vector2 min{std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z})};
    const Vector2 max{std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z})};
    const Vector3 size = m_data->Ground().Size();
    if (max.x < 0.0f || max.y < 0.0f || min.x > size.x || min.y > size.z)
        return;

    const auto covers = [&](const Plant& plant) {
        const Vector3 foot = plant.Position;
        const float weightA = SideOf(b, c, foot) / area;
        const float weightB = SideOf(c, a, foot) / area;
        const float weightC = 1.0f - weightA - weightB;
        if (weightA < -EdgeTolerance || weightB < -EdgeTolerance || weightC < -EdgeTolerance)
            return false;
        const float above = weightA * a.y + weightB * b.y + weightC * c.y - foot.y;
        return above >= -SunkenCover && above <= m_coverHeight;
    };
    for (std::size_t kind = 0; kind < m_plants.size(); ++kind) {
        if (!m_data->Kinds()[kind].HasTrunk())
            m_plants[kind].RemoveIf(min, max, covers);
    }
}

Bounds Vegetation::WorldBounds() {
    const Vector3 corner = GetTransform().Position();
    return {corner - Overhang, corner + (m_data ? m_data->Ground().Size() : Vector3()) + Overhang};
}

void Vegetation::Submit(DrawQueue& queue) {
    if (!m_data)
        return;
    if (!m_painter)
        m_painter = Painter::Of(*this);
    m_painter->Submit(*this, queue);
}

void Vegetation::Draw(const gl::Program& program, int piece) {
    m_painter->Draw(program, piece);
}

}  // namespace hg

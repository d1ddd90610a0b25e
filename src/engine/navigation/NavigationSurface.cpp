/*
 * Supplies the scene's mesh, either loaded from a file when the field is set or baked from the
 * colliders when first enabled, and lends it to Navigation while enabled. One test for scenery
 * decides both which colliders enter the bake and which ray hits count as ground, so heights found
 * later agree with the mesh.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/data/Resources.h"
#include "engine/data/Type.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/bake/MeshBaker.h"
#include "engine/navigation/bake/SceneBaker.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Find.h"

namespace hg {
namespace {

/// How many things that are not scenery, such as the agent's own legs, the look for the ground passes through.
constexpr int MostThingsInTheWay = 4;
// Metres below the last hit at which the next ray starts, so that it does not hit the same surface
// again.
constexpr float PastSurface = 0.01f;

}  // namespace

void NavigationSurface::Describe(Type<NavigationSurface>& type) {
    type.Priority(EnginePriority);
    type.Field("File", &NavigationSurface::File, &NavigationSurface::SetFile);
    type.Field("Layers", &NavigationSurface::m_layers);
    type.Field("Settings", &NavigationSurface::m_settings);
}

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

/// Loading here, while the scene is still being built, lets a missing or damaged file refuse the scene.
void NavigationSurface::SetFile(std::string file) {
    m_file = std::move(file);
    // While the baker runs, the file may be stale or not yet written, so it is not loaded.
    m_mesh = m_file.empty() || SceneBaker::IsRunning() ? nullptr : Resources::Load<BakedMesh>(m_file);
}

bool NavigationSurface::CanMove(const SceneObject& object) {
    return object.GetInParents<RigidBody>() || object.GetInParents<NavigationAgent>() ||
           object.GetInParents<NavigationObstacle>() || object.GetInParents<CharacterController>();
}

bool NavigationSurface::IsScenery(const Collider& collider) const {
    const SceneObject& object = collider.Object();
    return collider.IsEnabled() && !collider.IsTrigger() && m_layers.Contains(object.GetLayer()) && !CanMove(object);
}

std::vector<Vector3> NavigationSurface::GatherTriangles(const std::vector<Ref<Collider>>& colliders) const {
    std::vector<Vector3> corners;
    for (const Ref<Collider>& collider : colliders) {
        if (IsScenery(*collider))
            collider->AppendTriangles(corners);
    }
    return corners;
}

// With an AgentHeight of 2 and a point at y 5, the look starts at y 6 and gives up at y 3.
// Starting above the point finds ground that lies a little higher than it.
std::optional<float> NavigationSurface::GroundHeight(Vector3 point) const {
    const float bottom = point.y - m_settings.AgentHeight;
    Vector3 from = point + Axis::Up * (m_settings.AgentHeight * 0.5f);
    for (int passed = 0; passed <= MostThingsInTheWay && from.y > bottom; ++passed) {
        const std::optional<Hit> hit =
            Physics::CastRay({from, Axis::Down}, from.y - bottom, m_layers, Triggers::Ignore);
        if (!hit)
            break;
        if (IsScenery(*hit->Collider))
            return hit->Point.y;
        // The lower end stays put, so the next ray is shorter. The loop ends once the start has
        // sunk to the bottom.
        from.y = hit->Point.y - PastSurface;
    }
    return std::nullopt;
}

void NavigationSurface::OnEnable() {
    if (!m_mesh) {
        // Inactive colliders are included, as they are in a mesh baked to a file. The result is
        // kept, so enabling again does not bake again.
        m_ownMesh = BakeMesh(GatherTriangles(Find::All<Collider>(Inactive::Include)), m_settings);
        m_mesh = m_ownMesh.get();
    }
    Navigation::Instance().Add(*this, *m_mesh);
}

void NavigationSurface::OnDisable() {
    Navigation::Instance().Remove(*this);
}

}  // namespace hg

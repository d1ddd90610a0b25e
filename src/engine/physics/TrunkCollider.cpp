/*
 * Makes one collider shape from the triangles of all trunks, through the mesh store of the physics
 * world.
 */
#include "engine/physics/TrunkCollider.h"

#include "engine/data/Type.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/terrain/VegetationData.h"

namespace hg {

void TrunkCollider::Describe(Type<TrunkCollider>& type) {
    type.Base<Collider>();
    type.Field("Data", &TrunkCollider::m_data);
}

std::unique_ptr<Shape> TrunkCollider::MakeShape(Vector3 /*scale*/) const {
    // Missing data and data without trunks both give no shape.
    if (!m_data || m_data->Trunks().TriangleCount() == 0)
        return nullptr;
    return PhysicsWorld::Get().Meshes.MakeExact(m_data->Trunks(), Vector3(1.0f));
}

}  // namespace hg

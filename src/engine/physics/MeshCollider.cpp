/*
 * Builds the collision shape of a mesh, exact or convex, through the `MeshShapes` of the physics
 * world. Both setters call `Reshape` after storing, because `MakeShape` reads both fields.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/data/Type.h"
#include "engine/model/Mesh.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace hg {

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("Mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
    type.Field("Convex", &MeshCollider::IsConvex, &MeshCollider::SetConvex);
}

void MeshCollider::SetMesh(const Ref<Mesh>& mesh) {
    m_mesh = mesh;
    Reshape();
}

void MeshCollider::SetConvex(bool isConvex) {
    m_isConvex = isConvex;
    Reshape();
}

std::unique_ptr<Shape> MeshCollider::MakeShape(Vector3 scale) const {
    if (!m_mesh || m_mesh->TriangleCount() == 0)
        return nullptr;
    // Keeps the sign, so that a mirrored mesh stays mirrored: a scale of -0.00001 becomes -0.0001.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = Sign(scale[axis]) * std::max(std::abs(scale[axis]), LeastMeasure);

    MeshShapes& shapes = PhysicsWorld::Get().Meshes;
    return m_isConvex ? shapes.MakeConvex(*m_mesh, scale) : shapes.MakeExact(*m_mesh, scale);
}

}  // namespace hg

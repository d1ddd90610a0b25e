/*
 * Turns meshes into collision shapes, with the costly part built once per mesh instance number and
 * shared between scales. MakeExact wraps a stored TriangleTree in a MeshShape, which adds just a
 * reference and a scale; MakeConvex goes the same way with a stored Hull. Triangle queries run in
 * the mesh's unscaled space, and what they find is scaled on its way to the visitor. The trees
 * point into the mesh's own arrays, so these must neither move nor go away while a shape uses
 * them.
 */
#include "engine/physics/shapes/MeshShape.h"

#include "engine/model/Mesh.h"
#include "engine/physics/shapes/Bullet.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace hg {
namespace {

btTriangleIndexVertexArray ViewOf(const Mesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = mesh.TriangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.Indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh.Positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.Positions.data());
    part.m_vertexStride = sizeof(Vector3);

    btTriangleIndexVertexArray view;
    view.addIndexedMesh(part);
    return view;
}

}  // namespace

/// Reads the mesh's own vertices.
struct TriangleTree {
    explicit TriangleTree(const Mesh& mesh) : View(ViewOf(mesh)), Solid(&View, true) {}

    Bounds GetBounds() const { return {FromBullet(Solid.getLocalAabbMin()), FromBullet(Solid.getLocalAabbMax())}; }

    // Solid keeps the address of View, so View must be declared, and thereby built, first.
    btTriangleIndexVertexArray View;
    btBvhTriangleMeshShape Solid;
};

MeshShape::MeshShape(TriangleTree& tree, Vector3 scale)
    : FacetedShape({}, Scaled(tree.GetBounds(), scale),
                   std::make_unique<btScaledBvhTriangleMeshShape>(&tree.Solid, ToBullet(scale))),
      m_tree(tree),
      m_scale(scale) {}

void MeshShape::ForEachTriangle(const Bounds& bounds, Visitor visit) const {
    struct Relay final : btTriangleCallback {
        Relay(Visitor visit, Vector3 scale) : Visit(visit), Scale(scale) {}

        void processTriangle(btVector3* corners, int /*part*/, int index) override {
            Visit(Scaled({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]), index}, Scale));
        }

        Visitor Visit;
        Vector3 Scale;
    };

    Relay relay(visit, m_scale);
    // The tree knows no scale, so the box is shrunk instead: at scale 2, a box from 2 to 4 asks
    // the tree for 1 to 2.
    const Bounds unscaled = Scaled(bounds, 1.0f / m_scale);
    m_tree.Solid.processAllTriangles(&relay, ToBullet(unscaled.Min), ToBullet(unscaled.Max));
}

MeshShapes::MeshShapes() = default;
MeshShapes::~MeshShapes() = default;

std::unique_ptr<Shape> MeshShapes::MakeExact(const Mesh& mesh, Vector3 scale) {
    // The first request for a mesh leaves an empty pointer here, which the test below takes as the
    // sign to build.
    std::unique_ptr<TriangleTree>& tree = m_trees[mesh.InstanceNumber()];
    if (!tree)
        tree = std::make_unique<TriangleTree>(mesh);
    return std::make_unique<MeshShape>(*tree, scale);
}

std::unique_ptr<Shape> MeshShapes::MakeConvex(const Mesh& mesh, Vector3 scale) {
    // The hull is worked out from the positions only if the number is new; otherwise the stored
    // one is returned.
    const Hull& hull = m_hulls.try_emplace(mesh.InstanceNumber(), mesh.Positions).first->second;
    return std::make_unique<ConvexShape>(hull, scale);
}

}  // namespace hg

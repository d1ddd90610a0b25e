#pragma once

#include "engine/physics/shapes/ConvexShape.h"

#include <cstdint>
#include <unordered_map>

namespace hg {

struct Mesh;
struct TriangleTree;

/// The triangles of a mesh as they are.
class MeshShape final : public FacetedShape {
public:
    /// The tree must outlive the shape, and no axis of the scale may be 0.
    MeshShape(TriangleTree& tree, Vector3 scale);

private:
    void ForEachTriangle(const Bounds& bounds, Visitor visit) const override;

    const TriangleTree& m_tree;
    Vector3 m_scale;
};

/// What is worked out once for a mesh and shared by all of its colliders. Like the mesh, it is kept for the run.
class MeshShapes {
public:
    MeshShapes();
    ~MeshShapes();

    /// The mesh must have a triangle.
    std::unique_ptr<Shape> MakeExact(const Mesh& mesh, Vector3 scale);
    std::unique_ptr<Shape> MakeConvex(const Mesh& mesh, Vector3 scale);

private:
    std::unordered_map<std::uint64_t, std::unique_ptr<TriangleTree>> m_trees;
    std::unordered_map<std::uint64_t, Hull> m_hulls;
};

}  // namespace hg

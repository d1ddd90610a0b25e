#pragma once

#include "engine/physics/Collider.h"

namespace hg {

struct Mesh;

/// Collides with the triangles of a mesh, or with the convex hull around them. Only a convex one has an inside, and
/// only a convex one can be part of a body that is not kinematic. Without a mesh it collides with nothing.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    const Ref<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(const Ref<Mesh>& mesh);

    bool IsConvex() const { return m_isConvex; }
    void SetConvex(bool isConvex);

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale) const override;

    Ref<Mesh> m_mesh;
    bool m_isConvex = false;
};

}  // namespace hg

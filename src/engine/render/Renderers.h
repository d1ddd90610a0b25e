#pragma once

#include "engine/model/Material.h"
#include "engine/model/Mesh.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Drawable.h"

namespace hg {

/// Shows a mesh, with one material for each sub-mesh. Sub-meshes beyond the end of the list take the last material,
/// and one whose material is empty is not drawn.
class Renderer : public Drawable {
public:
    static void Describe(Type<Renderer>& type);

    Ref<Mesh> GetMesh() const { return m_mesh; }
    void SetMesh(Ref<Mesh> mesh);

    /// Empty when there is no material at all.
    Ref<Material> GetMaterial(int subMesh = 0) const;

    /// Replaces the first material.
    void SetMaterial(Ref<Material> material);

    std::vector<Ref<Material>> Materials;

protected:
    /// Submits `item` once for each sub-mesh, with its material.
    void SubmitSubMeshes(DrawQueue& queue, DrawItem item);
    Matrix4 LocalToWorld() const;

private:
    Ref<Mesh> m_mesh;
};

/// A mesh that moves with its object as a whole.
class MeshRenderer final : public Renderer {
public:
    Bounds WorldBounds() override;
    void Submit(DrawQueue& queue) override;
    void Draw(const gl::Program& program, int piece) override;
};

/// A mesh that is bent by bones. They are found by name, so the mesh may be swapped for any other whose bones have the
/// same names. A bone that is missing stays in the pose it was modelled in.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    Bounds WorldBounds() override;
    void Submit(DrawQueue& queue) override;
    void Draw(const gl::Program& program, int piece) override;

private:
    void OnValidate() override { BindBones(); }

    /// Does nothing while the mesh is the one that is bound.
    void BindBones();
    Matrix4 BoneToWorld(std::size_t index) const;

    Ref<Transform> m_skeleton;  ///< The bones are this or lie below it.
    Ref<Mesh> m_boundMesh;
    std::vector<Ref<Transform>> m_bones;
    std::vector<Vector4> m_palette;  ///< For each bone, the three rows of its matrix from the mesh to the world.
};

}  // namespace hg

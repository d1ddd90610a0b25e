/*
 * Turns meshes into draw items, and later makes their draw calls. A mesh renderer needs only its
 * object's matrix. A skinned one also binds the mesh's bones to transforms by name, takes its
 * bounds from them, and builds a matrix palette in `Submit` that `Draw` then hands to the shader.
 * Both share the material lookup and the loop over sub-meshes in `Renderer`.
 */
#include "engine/render/Renderers.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Program.h"
#include "engine/scene/SceneObject.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace hg {
namespace {

Matrix4 MatrixOf(const Transform& transform) {
    const Pose& pose = transform.WorldPose();
    return ComposeMatrix(pose.Position, pose.Rotation, pose.Scale);
}

// Gives the upright box around the turned one, by adding up how far each scaled axis extends along
// the world's axes. A box of 4 x 1 x 2 turned by 90 degrees about y becomes 2 x 1 x 4.
Bounds Transformed(const Bounds& bounds, const Matrix4& matrix) {
    const Vector3 size = bounds.Size();
    const Vector4 spread = glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z;
    return Bounds::FromCenter(TransformPoint(matrix, bounds.Center()), Vector3(spread));
}

bool IsMirrored(const Transform& transform) {
    const Vector3 scale = transform.WorldScale();
    // Two negative axes cancel out: (-1, -1, 1) is a rotation and not a mirroring.
    return scale.x * scale.y * scale.z < 0.0f;
}

// Searches depth first, starting with the root itself, so of several objects with the same name
// the first on that path wins.
Transform* FindBone(Transform& root, std::string_view name) {
    if (root.Object().Name() == name)
        return &root;
    for (Transform* child : root.Children()) {
        if (Transform* bone = FindBone(*child, name))
            return bone;
    }
    return nullptr;
}

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Drawable>();
    type.Field("Mesh", &Renderer::GetMesh, &Renderer::SetMesh);
    type.Field("Materials", &Renderer::Materials);
}

void Renderer::SetMesh(Ref<Mesh> mesh) {
    m_mesh = mesh;
    InvalidateBounds();
}

Ref<Material> Renderer::GetMaterial(int subMesh) const {
    if (Materials.empty())
        return nullptr;
    // With two materials, sub-mesh 5 takes index 1.
    return Materials[static_cast<std::size_t>(Clamp(subMesh, 0, static_cast<int>(Materials.size()) - 1))];
}

void Renderer::SetMaterial(Ref<Material> material) {
    if (Materials.empty())
        Materials.emplace_back();
    Materials.front() = material;
}

// The mesh must not be empty, which both `Submit` methods check first. `item` is a copy, and its
// `Piece` serves as the loop's counter.
void Renderer::SubmitSubMeshes(DrawQueue& queue, DrawItem item) {
    item.Owner = this;
    item.Bounds = WorldBounds();
    item.IsMirrored = IsMirrored(GetTransform());
    for (item.Piece = 0; item.Piece < std::ssize(m_mesh->SubMeshes); ++item.Piece) {
        item.Material = GetMaterial(item.Piece).Get();
        if (item.Material)
            queue.Add(item);
    }
}

Matrix4 Renderer::LocalToWorld() const {
    return MatrixOf(GetTransform());
}

Bounds MeshRenderer::WorldBounds() {
    return Transformed(GetMesh() ? GetMesh()->LocalBounds : Bounds(), LocalToWorld());
}

void MeshRenderer::Submit(DrawQueue& queue) {
    if (GetMesh())
        SubmitSubMeshes(queue, {});
}

void MeshRenderer::Draw(const gl::Program& program, int piece) {
    program.Set("uLocalToWorld", LocalToWorld());
    gl::MeshBuffers::Of(*GetMesh()).Draw(piece);
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("Skeleton", &SkinnedMeshRenderer::m_skeleton);
}

// Joins a cube around each bone that has a reach. `BindBones` comes first because the mesh may
// have been swapped, and `m_bones` must match `m_boundMesh` index by index.
Bounds SkinnedMeshRenderer::WorldBounds() {
    // Bones move without telling the renderer.
    InvalidateBounds();
    BindBones();

    std::optional<Bounds> bounds;
    for (std::size_t index = 0; index < m_bones.size(); ++index) {
        const float reach = m_boundMesh->Bones[index].Reach;
        if (reach <= 0.0f)
            continue;
        const Matrix4 bone = BoneToWorld(index);
        // The longest axis counts, so that an uneven scale stays covered. A reach of 0.5 at a
        // scale of 2 gives a cube with sides of 2.
        const float scale = std::max({Length(Vector3(bone[0])), Length(Vector3(bone[1])), Length(Vector3(bone[2]))});
        const Bounds around = Bounds::FromCenter(Vector3(bone[3]), Vector3(2.0f * reach * scale));
        (bounds ? *bounds : bounds.emplace(around)).Include(around);
    }
    // Without any bone that has a reach, the mesh's own box has to do.
    return bounds.value_or(Transformed(GetMesh() ? GetMesh()->LocalBounds : Bounds(), LocalToWorld()));
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
    if (!GetMesh())
        return;
    BindBones();

    m_palette.clear();
    for (std::size_t index = 0; index < m_bones.size(); ++index) {
        // GLM stores columns, so transposing makes the rows accessible. The fourth row of such a
        // matrix is (0, 0, 0, 1) and is left out.
        const Matrix4 rows = glm::transpose(BoneToWorld(index) * m_boundMesh->Bones[index].InverseBind);
        m_palette.insert(m_palette.end(), {rows[0], rows[1], rows[2]});
    }
    SubmitSubMeshes(queue, {.Placement = m_bones.empty() ? Placement::Plain : Placement::Skinned});
}

void SkinnedMeshRenderer::Draw(const gl::Program& program, int piece) {
    program.Set("uBones", m_palette);
    program.Set("uLocalToWorld", LocalToWorld());
    gl::MeshBuffers::Of(*GetMesh()).Draw(piece);
}

void SkinnedMeshRenderer::BindBones() {
    // Two empty meshes do not count as a match, but then the code below merely clears the list
    // again.
    if (m_boundMesh && m_boundMesh == GetMesh())
        return;
    m_boundMesh = GetMesh();
    m_bones.clear();
    if (!m_boundMesh)
        return;

    for (const Bone& bone : m_boundMesh->Bones) {
        // A bone that is not found still gets an entry, so that the indices stay in step with the
        // mesh's `Bones`.
        m_bones.emplace_back(m_skeleton ? FindBone(*m_skeleton, bone.Name) : nullptr);
        if (!m_bones.back() && m_skeleton && bone.Reach > 0.0f)
            Log::Warning("{}: the skeleton has no bone '{}'", Location(), bone.Name);
    }
}

Matrix4 SkinnedMeshRenderer::BoneToWorld(std::size_t index) const {
    if (const Transform* bone = m_bones[index].Get())
        return MatrixOf(*bone);
    // The inverse of `InverseBind` is the modelled pose. `Submit` multiplies by `InverseBind`
    // again, which leaves just `LocalToWorld`, so the vertices of a missing bone move with the
    // object.
    return LocalToWorld() * Inverse(m_boundMesh->Bones[index].InverseBind);
}

}  // namespace hg

/*
 * Copies a mesh into device buffers once and draws its submeshes from there. The copy lives in the
 * mesh's own slot, which `Of` fills when it is empty. The vertex array remembers the vertex, skin
 * and index buffers attached during construction, so a draw only has to bind that array.
 */
#include "engine/render/gl/MeshBuffers.h"

#include "engine/render/gl/Draw.h"

#include <limits>

namespace hg::gl {
namespace {

struct Vertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    Color32 Tint;
};

// Covers lists that are empty or shorter than the positions.
template <class T>
T ValueOr(const std::vector<T>& values, std::size_t index, T fallback) {
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) : m_subMeshes(mesh.SubMeshes) {
    // Must come before the index upload: it leaves `m_array` bound, and the index buffer attaches
    // to whichever array is bound.
    UploadVertices(mesh);
    if (!mesh.Skin.empty())
        UploadSkin(mesh);

    // Up to 65535 positions the highest index is 65534, which fits a short and stays clear of
    // 65535, the value GL can reserve for primitive restart.
    if (mesh.Positions.size() > std::numeric_limits<GLushort>::max()) {
        m_indices.Upload(mesh.Indices);
        return;
    }
    m_indices.Upload(std::vector<GLushort>(mesh.Indices.begin(), mesh.Indices.end()));
    m_indexType = GL_UNSIGNED_SHORT;
}

const MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
    std::unique_ptr<GpuCopy>& copy = mesh.Uploaded();
    if (!copy)
        copy = std::make_unique<MeshBuffers>(mesh);
    // The cast holds only while nothing but a `MeshBuffers` is put in a mesh's slot.
    return static_cast<const MeshBuffers&>(*copy);
}

void MeshBuffers::Draw(int subMesh, std::size_t instances) const {
    // A number out of range throws; a negative one becomes huge in the cast and throws too.
    const SubMesh& range = m_subMeshes.at(static_cast<std::size_t>(subMesh));
    m_array.Bind();
    DrawIndices(m_indexType, range.FirstIndex, range.IndexCount, instances);
}

void MeshBuffers::UploadVertices(const Mesh& mesh) {
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.Positions.size());
    for (std::size_t index = 0; index < mesh.Positions.size(); ++index) {
        vertices.push_back({mesh.Positions[index], ValueOr(mesh.Normals, index, Axis::Up), ValueOr(mesh.Uvs, index, {}),
                            ValueOr(mesh.Colors, index, ToColor32(Colors::White))});
    }
    m_vertices.Upload(vertices);

    constexpr std::size_t Stride = sizeof(Vertex);
    m_array.Attach(m_vertices, {Position, 3, GL_FLOAT, Stride, offsetof(Vertex, Position)});
    m_array.Attach(m_vertices, {Normal, 3, GL_FLOAT, Stride, offsetof(Vertex, Normal)});
    m_array.Attach(m_vertices, {Uv, 2, GL_FLOAT, Stride, offsetof(Vertex, Uv)});
    m_array.Attach(m_vertices, {Tint, 4, GL_UNSIGNED_BYTE, Stride, offsetof(Vertex, Tint), true});
}

void MeshBuffers::UploadSkin(const Mesh& mesh) {
    m_skin.emplace(GL_ARRAY_BUFFER, GL_STATIC_DRAW).Upload(mesh.Skin);

    constexpr std::size_t Stride = sizeof(BoneWeights);
    // Not normalised, so bone 7 reaches the shader as 7.0.
    m_array.Attach(*m_skin, {BoneIndices, 4, GL_UNSIGNED_BYTE, Stride, offsetof(BoneWeights, Bones)});
    m_array.Attach(*m_skin, {BoneShares, 4, GL_FLOAT, Stride, offsetof(BoneWeights, Weights)});
}

}  // namespace hg::gl

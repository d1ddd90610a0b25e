#pragma once

#include "engine/model/Mesh.h"
#include "engine/render/gl/Buffer.h"

#include <optional>

namespace hg::gl {

/// A mesh on the device.
class MeshBuffers final : public GpuCopy {
public:
    /// The inputs of "shaders/include/vertex.glsl". An instance is the three rows of its matrix, from `InstanceRows`.
    enum Input : GLuint { Position, Normal, Uv, Tint, BoneIndices, BoneShares, InstanceRows };

    explicit MeshBuffers(const Mesh& mesh);

    /// The asset's copy, made on first use.
    static const MeshBuffers& Of(const Mesh& mesh);

    /// For attaching a buffer of instances before an instanced draw.
    const VertexArray& Array() const { return m_array; }

    void Draw(int subMesh, std::size_t instances = 1) const;

private:
    void UploadVertices(const Mesh& mesh);
    void UploadSkin(const Mesh& mesh);

    VertexArray m_array;
    Buffer m_vertices{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
    Buffer m_indices{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
    std::optional<Buffer> m_skin;
    std::vector<SubMesh> m_subMeshes;
    GLenum m_indexType = GL_UNSIGNED_INT;
};

}  // namespace hg::gl

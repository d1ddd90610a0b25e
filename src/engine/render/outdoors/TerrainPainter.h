#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/outdoors/Painter.h"
#include "engine/render/outdoors/TerrainPaint.h"
#include "engine/terrain/TerrainChunks.h"

namespace hg {

/// Draws the chunks of a terrain that are in view, each in as much detail as its distance deserves.
class TerrainPainter final : public Painter {
public:
    explicit TerrainPainter(const TerrainData& data);

    void Submit(Drawable& owner, DrawQueue& queue) override;
    void Draw(const gl::Program& program, int piece) const override;

private:
    struct IndexRange {
        std::size_t First = 0;
        std::size_t Count = 0;
    };

    void UploadVertices(const TerrainData& data);
    void UploadIndices();
    void AttachChunk(std::size_t chunk) const;

    TerrainPaint m_paint;
    Vector3 m_corner;
    std::vector<Bounds> m_chunks;  ///< From the terrain's corner.
    std::array<IndexRange, TerrainChunks::Levels> m_levels;
    gl::VertexArray m_array;
    gl::Buffer m_vertices{GL_ARRAY_BUFFER, GL_STATIC_DRAW};  ///< Chunk after chunk.
    gl::Buffer m_indices{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
};

}  // namespace hg

/*
 * Cuts the terrain's grid into square chunks and uploads all their vertices once, along with one
 * index list per level of detail that every chunk shares. Submit queues the visible chunks,
 * packing chunk and level into the piece number. Draw unpacks that number, points the vertex array
 * at the chunk and draws the level's index range. Draw also uses the corner and the paint's choice
 * of material from the latest Submit, so it depends on that call.
 */
#include "engine/render/outdoors/TerrainPainter.h"

#include "engine/render/Drawable.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Draw.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Program.h"

namespace hg {
namespace {

using TerrainChunks::CellsAcross;
using TerrainChunks::Levels;
using TerrainChunks::VerticesAcross;

/// Metres up to which a chunk has all its cells at high quality. Each doubling of it takes the next level.
constexpr float FullDetailDistance = 24.0f;

/// After what stands on it, since its pixels are the dearest to shade.
constexpr int DrawOrder = 1;

struct Vertex {
    Vector3 Position;
    Vector3 Normal;
};

int LevelAt(float distance) {
    // With a DetailDistance of 1, 12 metres gives -1 and is clamped to level 0, 24 gives 0, 40
    // gives 0.74 and so level 1, and 60 gives 1.32 and so level 2.
    const float doublings = std::log2(distance / (FullDetailDistance * Quality::Current().DetailDistance));
    return Clamp(CeilToInt(doublings), 0, Levels - 1);
}

Bounds AppendChunk(const TerrainData& data, int firstX, int firstZ, std::vector<Vertex>& vertices) {
    Bounds bounds = Bounds::FromCenter(data.Vertex(firstX, firstZ), {});
    // Both ends are included, so neighbouring chunks each hold a copy of their shared edge.
    // AttachChunk relies on every chunk having the same number of vertices.
    for (int z = firstZ; z <= firstZ + CellsAcross; ++z) {
        for (int x = firstX; x <= firstX + CellsAcross; ++x) {
            const Vector3 position = data.Vertex(x, z);
            // The slopes come from the terrain rather than the chunk, so both copies of an edge
            // vertex get the same normal and no seam shows. On the terrain's border this asks for
            // a vertex one step outside the grid, such as x = -1.
            const Vector3 alongX = data.Vertex(x + 1, z) - data.Vertex(x - 1, z);
            const Vector3 alongZ = data.Vertex(x, z + 1) - data.Vertex(x, z - 1);
            vertices.push_back({position, Normalized(Cross(alongZ, alongX))});
            bounds.Include(position);
        }
    }
    return bounds;
}

}  // namespace

TerrainPainter::TerrainPainter(const TerrainData& data) : m_paint(data) {
    // GL keeps the element buffer binding in the bound vertex array, so the array is bound before
    // the indices are uploaded.
    m_array.Bind();
    UploadVertices(data);
    UploadIndices();
}

void TerrainPainter::Submit(Drawable& owner, DrawQueue& queue) {
    const View& view = queue.GetView();
    m_corner = owner.GetTransform().Position();
    const Material& material = m_paint.Prepare();
    for (int chunk = 0; chunk < std::ssize(m_chunks); ++chunk) {
        const Bounds bounds{m_corner + m_chunks[chunk].Min, m_corner + m_chunks[chunk].Max};
        if (!view.Sees(bounds))
            continue;
        // Draw reverses this by division and remainder. If there were 4 levels, chunk 5 at level 2
        // would be piece 22, and 22 / 4 = 5, 22 % 4 = 2.
        const int piece = chunk * Levels + LevelAt(view.DistanceTo(bounds));
        queue.Add({.Owner = &owner, .Material = &material, .Bounds = bounds, .Piece = piece, .Order = DrawOrder});
    }
}

void TerrainPainter::Draw(const gl::Program& program, int piece) const {
    program.Set("uCorner", m_corner);
    m_paint.Bind(program);
    AttachChunk(static_cast<std::size_t>(piece / Levels));
    const IndexRange& range = m_levels.at(static_cast<std::size_t>(piece % Levels));
    gl::DrawIndices(GL_UNSIGNED_SHORT, range.First, range.Count);
}

void TerrainPainter::UploadVertices(const TerrainData& data) {
    std::vector<Vertex> vertices;
    for (int z = 0; z < data.Resolution() - 1; z += CellsAcross) {
        for (int x = 0; x < data.Resolution() - 1; x += CellsAcross)
            m_chunks.push_back(AppendChunk(data, x, z, vertices));
    }
    m_vertices.Upload(vertices);
}

void TerrainPainter::UploadIndices() {
    std::vector<std::uint16_t> all;
    for (int level = 0; level < Levels; ++level) {
        const std::vector<std::uint16_t> indices = TerrainChunks::Indices(level);
        // Taken before the insertion, while the size of the list is still this level's start.
        // Lists of 600 and 150 indices give the ranges {0, 600} and {600, 150}.
        m_levels.at(static_cast<std::size_t>(level)) = {all.size(), indices.size()};
        all.insert(all.end(), indices.begin(), indices.end());
    }
    m_indices.Upload(all);
}

void TerrainPainter::AttachChunk(std::size_t chunk) const {
    using Input = gl::MeshBuffers::Input;
    // Indices count from the chunk's own first vertex, so 16 bits suffice however many chunks
    // there are. With 17 vertices across, chunk 2 starts at vertex 578.
    const std::size_t start = chunk * VerticesAcross * VerticesAcross * sizeof(Vertex);
    m_array.Attach(m_vertices, {Input::Position, 3, GL_FLOAT, sizeof(Vertex), start + offsetof(Vertex, Position)});
    m_array.Attach(m_vertices, {Input::Normal, 3, GL_FLOAT, sizeof(Vertex), start + offsetof(Vertex, Normal)});
}

}  // namespace hg

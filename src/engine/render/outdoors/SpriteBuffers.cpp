/*
 * Draws sprites as indexed quads, refilling one vertex buffer at each draw and reusing an index
 * buffer that is filled once, when the first draw with vertices creates the GL objects.
 */
#include "engine/render/outdoors/SpriteBuffers.h"

#include "engine/render/gl/Draw.h"
#include "engine/render/gl/MeshBuffers.h"

#include <array>

namespace hg {
namespace {

constexpr std::size_t Corners = 4;
// Two triangles that share the edge 1-2. Sprite 3 turns them into 12, 13, 14 and 14, 13, 15.
constexpr std::array<std::size_t, 6> CornerOrder{0, 1, 2, 2, 1, 3};

}  // namespace

struct SpriteBuffers::Device {
    Device();

    gl::VertexArray Array;
    gl::Buffer Vertices{GL_ARRAY_BUFFER, GL_STREAM_DRAW};
    gl::Buffer Indices{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
};

SpriteBuffers::Device::Device() {
    using Input = gl::MeshBuffers::Input;
    constexpr std::size_t Stride = sizeof(SpriteVertex);
    Array.Attach(Vertices, {Input::Position, 3, GL_FLOAT, Stride, offsetof(SpriteVertex, Position)});
    Array.Attach(Vertices, {Input::Uv, 2, GL_FLOAT, Stride, offsetof(SpriteVertex, Uv)});
    Array.Attach(Vertices, {Input::Tint, 4, GL_UNSIGNED_BYTE, Stride, offsetof(SpriteVertex, Tint), true});

    std::vector<GLushort> indices;
    // Indices have 16 bits, so MaxCount times four must not exceed 65536.
    for (std::size_t sprite = 0; sprite < Sprites::MaxCount; ++sprite) {
        for (const std::size_t corner : CornerOrder)
            indices.push_back(static_cast<GLushort>(sprite * Corners + corner));
    }
    Indices.Upload(indices);
}

// Defaulted here because unique_ptr can delete a Device only where that type is complete.
SpriteBuffers::SpriteBuffers() = default;
SpriteBuffers::~SpriteBuffers() = default;

void SpriteBuffers::Draw(std::span<const SpriteVertex> vertices) {
    if (vertices.empty())
        return;
    if (!m_device)
        m_device = std::make_unique<Device>();
    m_device->Array.Bind();
    m_device->Vertices.Upload(vertices);
    // Four vertices make one sprite, so 8 of them give 2 sprites and 12 indices.
    gl::DrawIndices(GL_UNSIGNED_SHORT, 0, vertices.size() / Corners * CornerOrder.size());
}

}  // namespace hg

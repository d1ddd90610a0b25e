#pragma once

#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture2D.h"
#include "engine/ui/drawing/DrawList.h"

#include <map>

namespace hg {

/// Draws the interface over whatever the bound target holds. A list that has not changed is not uploaded again.
class OverlayPass {
public:
    OverlayPass();

    /// Leaves blending, the depth test, culling and the scissor off.
    void Draw(const DrawList& list);

private:
    struct SheetCopy {
        explicit SheetCopy(const Sheet& sheet);

        gl::Texture2D Texture;
        std::size_t PatchCount = 0;
    };

    void Upload(const DrawList& list);

    /// With the patches that have been added since the last call.
    const gl::Texture2D& TextureOf(const Sheet& sheet);

    gl::Program m_program;
    gl::VertexArray m_layout;
    gl::Buffer m_vertices{GL_ARRAY_BUFFER, GL_STREAM_DRAW};
    gl::Buffer m_indices{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
    std::size_t m_indexedQuads = 0;
    std::uint64_t m_version = 0;
    std::map<const Sheet*, SheetCopy> m_sheets;
};

}  // namespace hg

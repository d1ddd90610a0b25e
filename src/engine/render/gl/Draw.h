#pragma once

#include "engine/render/FrameStatistics.h"

#include <GLES3/gl3.h>

#include <cstddef>

/// Every draw goes through here, to be counted.
namespace hg::gl {

/// Draws from the bound vertex array. `mode` is GL_TRIANGLES or GL_TRIANGLE_STRIP.
void DrawVertices(GLenum mode, std::size_t first, std::size_t count, std::size_t instances = 1);

/// Draws triangles by the indices of the bound vertex array. `type` is GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
void DrawIndices(GLenum type, std::size_t first, std::size_t count, std::size_t instances = 1);

/// What has been drawn since the last call.
FrameStatistics TakeStatistics();

}  // namespace hg::gl

/*
 * Issues instanced draws and adds each to a tally in one file-wide variable, which lasts until
 * `TakeStatistics` hands it over and resets it. Draws of fewer than three vertices or of no
 * instances reach neither GL nor the tally.
 */
#include "engine/render/gl/Draw.h"

#include <utility>

namespace hg::gl {
namespace {

FrameStatistics s_statistics;

void Count(std::size_t triangles) {
    ++s_statistics.DrawCalls;
    s_statistics.Triangles += static_cast<int>(triangles);
}

}  // namespace

void DrawVertices(GLenum mode, std::size_t first, std::size_t count, std::size_t instances) {
    if (count < 3 || instances == 0)
        return;
    glDrawArraysInstanced(mode, static_cast<GLint>(first), static_cast<GLsizei>(count),
                          static_cast<GLsizei>(instances));
    // A strip of 4 vertices makes 4 - 2 = 2 triangles and a list of 6 makes 6 / 3 = 2; ten
    // instances of either count as 20.
    Count((mode == GL_TRIANGLE_STRIP ? count - 2 : count / 3) * instances);
}

void DrawIndices(GLenum type, std::size_t first, std::size_t count, std::size_t instances) {
    if (count < 3 || instances == 0)
        return;
    // `first` counts indices but GL wants bytes: index 6 starts at byte 12 for shorts and at 24
    // for ints.
    const std::size_t offset = first * (type == GL_UNSIGNED_SHORT ? sizeof(GLushort) : sizeof(GLuint));
    // GL takes the offset into the bound index buffer as a pointer.
    const void* start = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), type, start, static_cast<GLsizei>(instances));
    Count(count / 3 * instances);
}

FrameStatistics TakeStatistics() {
    return std::exchange(s_statistics, {});
}

}  // namespace hg::gl

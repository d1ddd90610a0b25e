/*
 * Ties one shader input to a buffer. glVertexAttribPointer records the vertex array and the array
 * buffer bound at the time of the call, so both binds must come first.
 */
#include "engine/render/gl/Buffer.h"

namespace hg::gl {

void VertexArray::Attach(const Buffer& vertices, const Attribute& attribute) const {
    Bind();
    vertices.Bind();
    glEnableVertexAttribArray(attribute.Location);
    glVertexAttribPointer(
        attribute.Location, attribute.Components, attribute.Type, attribute.IsNormalized,
        static_cast<GLsizei>(attribute.Stride),
        reinterpret_cast<const void*>(attribute.Offset));  // NOLINT(performance-no-int-to-ptr): GL wants an offset.
    glVertexAttribDivisor(attribute.Location, attribute.IsPerInstance ? 1 : 0);
}

}  // namespace hg::gl

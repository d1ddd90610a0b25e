#pragma once

#include "engine/render/gl/Name.h"

#include <cstddef>
#include <span>

namespace hg::gl {

/// Vertices, indices or uniforms on the device. Binding an index buffer attaches it to the bound vertex array.
class Buffer {
public:
    /// `usage` is GL_STATIC_DRAW for what is written once, and GL_STREAM_DRAW for what is written every frame.
    Buffer(GLenum target, GLenum usage) : m_target(target), m_usage(usage) {}

    GLuint Get() const { return m_name.Get(); }
    void Bind() const { glBindBuffer(m_target, Get()); }

    /// Binds the buffer and replaces its contents with those of a vector, an array or a span.
    template <class Values>
    void Upload(const Values& values) const {
        const auto bytes = std::as_bytes(std::span(values));
        Bind();
        glBufferData(m_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), m_usage);
    }

private:
    Name<glGenBuffers, glDeleteBuffers> m_name;
    GLenum m_target;
    GLenum m_usage;
};

/// Where one input of a vertex shader lies in a buffer.
struct Attribute {
    GLuint Location = 0;
    int Components = 0;
    GLenum Type = GL_FLOAT;
    std::size_t Stride = 0;
    std::size_t Offset = 0;
    bool IsNormalized = false;  ///< Whether whole numbers are read as fractions of their range.
    bool IsPerInstance = false;
};

/// Remembers which buffers feed which inputs.
class VertexArray {
public:
    void Bind() const { glBindVertexArray(m_name.Get()); }

    /// Leaves the array bound.
    void Attach(const Buffer& vertices, const Attribute& attribute) const;

private:
    Name<glGenVertexArrays, glDeleteVertexArrays> m_name;
};

}  // namespace hg::gl

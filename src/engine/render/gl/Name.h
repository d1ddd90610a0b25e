#pragma once

#include <GLES3/gl3.h>

namespace hg::gl {

/// Owns one object of the current context, which must outlive it.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &m_name); }
    ~Name() { Delete(1, &m_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    GLuint Get() const { return m_name; }

private:
    GLuint m_name = 0;
};

}  // namespace hg::gl

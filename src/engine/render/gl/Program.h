#pragma once

#include "engine/base/Color.h"
#include "engine/base/Matrix.h"

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hg::gl {

/// A vertex and a fragment shader from the data folder. The version and a default precision are put in front of each,
/// and a line `#include "include/fog.glsl"` brings in that file of "shaders/", once.
class Program {
public:
    /// A define is a name, or a name and a value, as in "LAMPS 2". Sources that do not compile are a `DataError`.
    Program(std::string_view vertexFile, std::string_view fragmentFile, std::span<const std::string> defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(m_name); }

    // These set a uniform of the program in use, and do nothing when it has none of that name.
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, Vector2 value) const;
    void Set(std::string_view name, Vector3 value) const;
    void Set(std::string_view name, Vector4 value) const;
    void Set(std::string_view name, Color value) const;
    void Set(std::string_view name, const Matrix4& value) const;
    void Set(std::string_view name, std::span<const Vector4> values) const;
    void SetSampler(std::string_view name, int unit) const;

    /// Feeds a uniform block, if there is one of that name, from the buffer at a binding point.
    void BindBlock(const char* name, GLuint binding) const;

private:
    struct Uniform {
        std::string Name;
        GLint Location = -1;
    };

    void ListUniforms();
    GLint Locate(std::string_view name) const;

    GLuint m_name = 0;
    std::vector<Uniform> m_uniforms;
};

}  // namespace hg::gl

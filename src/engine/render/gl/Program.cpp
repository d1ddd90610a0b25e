/*
 * Builds a shader program from text files and sets its uniforms by name. Each stage's text is the
 * preamble, then the defines, then the file with its includes expanded in place; both stages are
 * compiled and then linked. The active uniforms are listed once after linking, and the setters
 * look names up in that list instead of asking GL. A setter writes to the program in use, so `Use`
 * must come before it. Failures to compile or link throw with GL's log.
 */
#include "engine/render/gl/Program.h"

#include "engine/data/DataFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace hg::gl {
namespace {

// GLSL ES accepts the version only at the very start of the text, so everything else is appended
// after this.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view IncludeStart = "#include \"";
constexpr std::string_view IncludeFolder = "shaders/";
constexpr GLsizei MaxLogLength = 2048;
constexpr GLsizei MaxNameLength = 128;

/// One shader's text. The compiler's messages name a file by its place in `Files`.
struct Source {
    std::string Text{Preamble};
    std::vector<std::string> Files;

    // Adds a file and, by calling itself, whatever that file includes. A file already in the list
    // adds nothing.
    void Append(const std::string& file) {
        if (std::find(Files.begin(), Files.end(), file) != Files.end())
            return;
        const std::size_t fileNumber = Files.size();
        // Listed before its lines are read, so that files which include each other do not recurse
        // forever.
        Files.push_back(file);

        Text += fmt::format("#line 1 {}\n", fileNumber);
        std::istringstream lines(DataFiles::Read(file));
        int nextLine = 2;
        for (std::string line; std::getline(lines, line); ++nextLine) {
            // Matches only at the start of a line; an indented include goes to the compiler as it
            // stands.
            if (!line.starts_with(IncludeStart)) {
                Text += line + '\n';
                continue;
            }
            // What follows the opening quote, such as `include/fog.glsl"`, is cut at the closing
            // one and becomes `shaders/include/fog.glsl`.
            const std::string rest = line.substr(IncludeStart.size());
            Append(std::string(IncludeFolder) + rest.substr(0, rest.find('"')));
            Text += fmt::format("#line {} {}\n", nextLine, fileNumber);
        }
    }
};

// One compiled shader, needed only until the program is linked.
class Stage {
public:
    Stage(GLenum kind, std::string_view file, std::span<const std::string> defines) {
        Source source;
        // The defines precede the file, so that its conditions can test them.
        for (const std::string& define : defines)
            source.Text += fmt::format("#define {}\n", define);
        source.Append(std::string(file));

        m_name = glCreateShader(kind);
        const char* text = source.Text.c_str();
        glShaderSource(m_name, 1, &text, nullptr);
        glCompileShader(m_name);

        GLint isCompiled = GL_FALSE;
        glGetShaderiv(m_name, GL_COMPILE_STATUS, &isCompiled);
        if (isCompiled)
            return;
        std::array<char, MaxLogLength> log{};
        glGetShaderInfoLog(m_name, MaxLogLength, nullptr, log.data());
        // A constructor that throws gets no destructor call, so the shader is deleted here, after
        // its log has been read.
        glDeleteShader(m_name);
        // The names are joined in the order of their numbers: file 1 in the log is the second
        // name.
        throw DataError(fmt::format("{} does not compile: {}", fmt::join(source.Files, " + "), log.data()));
    }

    ~Stage() { glDeleteShader(m_name); }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    GLuint Get() const { return m_name; }

private:
    GLuint m_name = 0;
};

}  // namespace

Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::span<const std::string> defines) {
    // If the second stage throws, the first is still destroyed. On success both are deleted on
    // leaving, but GL keeps an attached shader alive as long as its program.
    const Stage vertex(GL_VERTEX_SHADER, vertexFile, defines);
    const Stage fragment(GL_FRAGMENT_SHADER, fragmentFile, defines);

    m_name = glCreateProgram();
    glAttachShader(m_name, vertex.Get());
    glAttachShader(m_name, fragment.Get());
    glLinkProgram(m_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, MaxLogLength> log{};
        glGetProgramInfoLog(m_name, MaxLogLength, nullptr, log.data());
        // As in `Stage`, the destructor will not run after the throw.
        glDeleteProgram(m_name);
        throw DataError(fmt::format("{} and {} do not link: {}", vertexFile, fragmentFile, log.data()));
    }
    // Only linking assigns locations, so they cannot be listed earlier.
    ListUniforms();
}

Program::~Program() {
    glDeleteProgram(m_name);
}

void Program::Set(std::string_view name, float value) const {
    glUniform1f(Locate(name), value);
}

void Program::Set(std::string_view name, Vector2 value) const {
    glUniform2f(Locate(name), value.x, value.y);
}

void Program::Set(std::string_view name, Vector3 value) const {
    glUniform3f(Locate(name), value.x, value.y, value.z);
}

void Program::Set(std::string_view name, Vector4 value) const {
    glUniform4f(Locate(name), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view name, Color value) const {
    glUniform4f(Locate(name), value.R, value.G, value.B, value.A);
}

void Program::Set(std::string_view name, const Matrix4& value) const {
    // The matrix is stored column by column, as GL expects, so it is not transposed.
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, std::span<const Vector4> values) const {
    // An empty span has no front element to point at.
    if (!values.empty())
        glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::SetSampler(std::string_view name, int unit) const {
    glUniform1i(Locate(name), unit);
}

void Program::BindBlock(const char* name, GLuint binding) const {
    if (const GLuint block = glGetUniformBlockIndex(m_name, name); block != GL_INVALID_INDEX)
        glUniformBlockBinding(m_name, block, binding);
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, MaxNameLength> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name, index, MaxNameLength, nullptr, &size, &type, name.data());

        // An array is listed as its first element, and a member of a block has no location.
        const std::string_view listed = name.data();
        // `rows[0]` is kept as `rows`, the name that callers pass.
        if (const GLint location = glGetUniformLocation(m_name, name.data()); location >= 0)
            m_uniforms.push_back({std::string(listed.substr(0, listed.find('['))), location});
    }
}

GLint Program::Locate(std::string_view name) const {
    const auto found =
        std::find_if(m_uniforms.begin(), m_uniforms.end(), [name](const Uniform& each) { return each.Name == name; });
    // GL silently ignores a uniform set at location -1, so a name the linker dropped as unused
    // does no harm.
    return found == m_uniforms.end() ? -1 : found->Location;
}

}  // namespace hg::gl

#pragma once

#include "engine/model/Texture.h"
#include "engine/render/gl/Name.h"

#include <span>
#include <vector>

namespace hg::gl {

/// Pixels on the device. Colours are stored as they are in the file: a shader that lights them converts them itself.
class Texture2D final : public GpuCopy {
public:
    /// Blank, filtered and held at its edges. `format` is GL_R8, GL_RGBA8 or a depth format.
    Texture2D(int width, int height, GLenum format);

    /// Blank, with every parameter left to the caller.
    Texture2D(int width, int height, GLenum format, int levels);

    /// Repeating, with mip levels. The picture's top row lies at v = 0.
    explicit Texture2D(const Picture& picture);

    /// The same, with the smaller levels already made by `HalvingsOf`.
    Texture2D(const Picture& picture, std::span<const Picture> halvings);

    /// Each smaller level of a mipmap of the picture, from half its size down to one pixel.
    static std::vector<Picture> HalvingsOf(const Picture& picture);

    /// The asset's copy, made on first use. A broken picture is logged once and shows as magenta.
    static const Texture2D& Of(const Texture& texture);

    /// Makes the copies of those that have none yet, from pictures decoded on every core while the copies are made.
    static void Upload(std::span<const Texture* const> textures);

    GLuint Get() const { return m_name.Get(); }
    void Bind(int unit) const;

    /// Replaces a rectangle of a level of a GL_R8 or GL_RGBA8 texture with tightly packed rows.
    void Write(int x, int y, int width, int height, const void* pixels, int level = 0) const;

    /// Sets one of the GL_TEXTURE_... parameters.
    void SetParameter(GLenum parameter, GLint value) const;

private:
    /// Uses a unit that no shader reads, so that an upload may happen in the middle of setting up a draw.
    void BindForChange() const;

    Name<glGenTextures, glDeleteTextures> m_name;
    GLenum m_format;
};

}  // namespace hg::gl

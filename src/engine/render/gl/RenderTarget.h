#pragma once

#include "engine/render/gl/Texture2D.h"

#include <optional>

namespace hg::gl {

/// Textures to draw into and then to read.
class RenderTarget {
public:
    struct Format {
        PictureSize Size;
        bool HasColor = true;  ///< Without colour it is a shadow map, whose depth is read by comparison.
        int Samples = 1;

        bool operator==(const Format&) const = default;
    };

    /// Throws when the device refuses the format.
    explicit RenderTarget(const Format& format);

    const Format& GetFormat() const { return m_format; }

    /// Sends drawing here, with the viewport over all of it.
    void Bind() const;

    /// After drawing, and before the textures are read.
    void Resolve(bool needsDepth) const;

    const Texture2D& ColorTexture() const { return m_color.value(); }
    const Texture2D& DepthTexture() const { return m_depth; }

private:
    using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
    using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

    struct Multisampled {
        Framebuffer Frame;
        Renderbuffer Color;
        Renderbuffer Depth;
    };

    void AttachTextures();
    void AttachSamples(const Renderbuffer& buffer, GLenum attachment, GLenum format) const;

    Format m_format;
    Framebuffer m_frame;
    std::optional<Texture2D> m_color;
    Texture2D m_depth;
    std::unique_ptr<Multisampled> m_multisampled;
};

/// Makes `target` anew unless it already has the format.
const RenderTarget& Provide(std::optional<RenderTarget>& target, const RenderTarget::Format& format);

}  // namespace hg::gl

/*
 * Makes framebuffers whose pictures end up in textures. With one sample, drawing goes straight
 * into the textures. With more, it goes into multisampled renderbuffers, and `Resolve` has to copy
 * the result across before the textures are read. `Provide` keeps a target between uses and
 * rebuilds it when the format changes.
 */
#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>

namespace hg::gl {
namespace {

// Shared by the textures and the multisampled buffers, since a resolving blit needs the same
// formats on both sides.
constexpr GLenum ColorFormat = GL_RGBA8;
constexpr GLenum DepthFormat = GL_DEPTH_COMPONENT24;

// Looks at whichever framebuffer is bound, so it is called straight after the attachments are
// made.
void CheckBoundFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics device cannot draw into a texture of this format");
}

}  // namespace

RenderTarget::RenderTarget(const Format& format)
    : m_format(format), m_depth(format.Size.Width, format.Size.Height, DepthFormat) {
    // Needed with multisampling too, as the textures are what `Resolve` writes to.
    AttachTextures();
    if (format.Samples <= 1)
        return;
    m_multisampled = std::make_unique<Multisampled>();
    glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled->Frame.Get());
    AttachSamples(m_multisampled->Color, GL_COLOR_ATTACHMENT0, ColorFormat);
    AttachSamples(m_multisampled->Depth, GL_DEPTH_ATTACHMENT, DepthFormat);
    CheckBoundFramebuffer();
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, (m_multisampled ? m_multisampled->Frame : m_frame).Get());
    glViewport(0, 0, m_format.Size.Width, m_format.Size.Height);
}

void RenderTarget::Resolve(bool needsDepth) const {
    if (!m_multisampled)
        return;
    const auto [width, height] = m_format.Size;
    // These bindings stay as they are set here, so the next pass must bind its own target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled->Frame.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_frame.Get());
    const GLbitfield buffers = GL_COLOR_BUFFER_BIT | (needsDepth ? GL_DEPTH_BUFFER_BIT : 0);
    // The rectangles are equal because a multisampled source cannot be scaled, and depth can only
    // be copied with GL_NEAREST.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, buffers, GL_NEAREST);
}

void RenderTarget::AttachTextures() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_frame.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depth.Get(), 0);
    if (m_format.HasColor) {
        m_color.emplace(m_format.Size.Width, m_format.Size.Height, ColorFormat);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color->Get(), 0);

        // Depth that is not compared cannot be filtered either.
        m_depth.SetParameter(GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        m_depth.SetParameter(GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    } else {
        // The linear filter from the texture's constructor stays, so a lookup can blend the
        // results of neighbouring comparisons.
        m_depth.SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    CheckBoundFramebuffer();
}

// Attaches to the bound framebuffer, so the multisampled one must be bound first.
void RenderTarget::AttachSamples(const Renderbuffer& buffer, GLenum attachment, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_format.Samples, format, m_format.Size.Width,
                                     m_format.Size.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

const RenderTarget& Provide(std::optional<RenderTarget>& target, const RenderTarget::Format& format) {
    // `emplace` destroys the old target first, so references to it or its textures end here. If
    // the new one throws, `target` is left empty.
    return target && target->GetFormat() == format ? *target : target.emplace(format);
}

}  // namespace hg::gl

#include "engine/render/gl/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/data/DataError.h"

#include <algorithm>
#include <bit>

namespace hg::gl {
namespace {

constexpr int SpareUnit = 15;
constexpr Color32 Magenta{255, 0, 255, 255};

int LevelCount(const Picture& picture) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(picture.Width, picture.Height))));
}

Picture DecodeOrMark(const Texture& texture) {
    try {
        return texture.Decode();
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return {1, 1, {Magenta}};
    }
}

}  // namespace

Texture2D::Texture2D(int width, int height, GLenum format, int levels) : m_format(format) {
    BindForChange();
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
}

Texture2D::Texture2D(int width, int height, GLenum format) : Texture2D(width, height, format, 1) {
    SetParameter(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    SetParameter(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    SetParameter(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture2D::Texture2D(const Picture& picture) : Texture2D(picture.Width, picture.Height, GL_RGBA8, LevelCount(picture)) {
    Write(0, 0, picture.Width, picture.Height, picture.Pixels.data());
    MakeLevels();
    SetParameter(GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

const Texture2D& Texture2D::Of(const Texture& texture) {
    std::unique_ptr<GpuCopy>& copy = texture.Uploaded();
    if (!copy)
        copy = std::make_unique<Texture2D>(DecodeOrMark(texture));
    return static_cast<const Texture2D&>(*copy);
}

void Texture2D::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Get());
}

void Texture2D::Write(int x, int y, int width, int height, const void* pixels) const {
    BindForChange();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum channels = m_format == GL_R8 ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, channels, GL_UNSIGNED_BYTE, pixels);
}

void Texture2D::SetParameter(GLenum parameter, GLint value) const {
    BindForChange();
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

void Texture2D::MakeLevels() const {
    BindForChange();
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture2D::BindForChange() const {
    Bind(SpareUnit);
}

}  // namespace hg::gl

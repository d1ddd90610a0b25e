#include "engine/render/gl/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/data/DataError.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace hg::gl {
namespace {

constexpr int SpareUnit = 15;
constexpr Color32 Magenta{255, 0, 255, 255};

int LevelCount(const Picture& picture) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(picture.Width, picture.Height))));
}

/// Decoded pictures are large, so only so many for each core are held at once.
constexpr std::size_t PicturesPerCore = 2;

/// And never more than these in all, so that a phone with many cores does not hold a scene's worth of pixels.
constexpr std::size_t MostPicturesAtOnce = 8;

Picture Marked(const DataError& error) {
    Log::Error("{}", error.what());
    return {1, 1, {Magenta}};
}

Picture DecodeOrMark(const Texture& texture) {
    try {
        return texture.Decode();
    } catch (const DataError& error) {
        return Marked(error);
    }
}

/// Decodes the pictures side by side, and makes their smaller levels there too. A failure is kept for the caller, who
/// may log it.
struct Decoded {
    std::optional<Picture> Pixels;
    std::vector<Picture> Halvings;
    std::exception_ptr Failure;

    std::unique_ptr<Texture2D> TakeOrMark() {
        if (Pixels)
            return std::make_unique<Texture2D>(*Pixels, Halvings);
        try {
            std::rethrow_exception(Failure);
        } catch (const DataError& error) {
            return std::make_unique<Texture2D>(Marked(error));
        }
    }
};

std::vector<Decoded> DecodeOnAllCores(std::span<const Texture* const> textures) {
    std::vector<Decoded> decoded(textures.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < textures.size(); index = next++) {
            try {
                decoded[index].Pixels = textures[index]->Decode();
                decoded[index].Halvings = Texture2D::HalvingsOf(*decoded[index].Pixels);
            } catch (...) {
                decoded[index].Failure = std::current_exception();
            }
        }
    };
    std::vector<std::future<void>> helpers(std::min<std::size_t>(std::thread::hardware_concurrency(), textures.size()) -
                                           1);
    for (std::future<void>& helper : helpers)
        helper = std::async(std::launch::async, work);
    work();
    for (std::future<void>& helper : helpers)
        helper.get();
    return decoded;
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

Texture2D::Texture2D(const Picture& picture) : Texture2D(picture, HalvingsOf(picture)) {}

Texture2D::Texture2D(const Picture& picture, std::span<const Picture> halvings)
    : Texture2D(picture.Width, picture.Height, GL_RGBA8, LevelCount(picture)) {
    Write(0, 0, picture.Width, picture.Height, picture.Pixels.data());
    for (int level = 1; const Picture& halving : halvings)
        Write(0, 0, halving.Width, halving.Height, halving.Pixels.data(), level++);
    SetParameter(GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

std::vector<Picture> Texture2D::HalvingsOf(const Picture& picture) {
    // Made here rather than by GL: the software rasteriser compiles a shader for that, which costs more than all the
    // halving of a scene's textures, and this can be done on any thread.
    std::vector<Picture> halvings;
    for (const Picture* larger = &picture; std::max(larger->Width, larger->Height) > 1; larger = &halvings.back())
        halvings.push_back(larger->Halved());
    return halvings;
}

const Texture2D& Texture2D::Of(const Texture& texture) {
    std::unique_ptr<GpuCopy>& copy = texture.Uploaded();
    if (!copy)
        copy = std::make_unique<Texture2D>(DecodeOrMark(texture));
    return static_cast<const Texture2D&>(*copy);
}

void Texture2D::Upload(std::span<const Texture* const> textures) {
    std::vector<const Texture*> missing;
    for (const Texture* texture : textures) {
        if (!texture->Uploaded() && std::ranges::find(missing, texture) == missing.end())
            missing.push_back(texture);
    }
    const std::size_t batch =
        std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U) * PicturesPerCore, MostPicturesAtOnce);
    for (std::size_t first = 0; first < missing.size(); first += batch) {
        const std::span<const Texture* const> these =
            std::span(missing).subspan(first).first(std::min(batch, missing.size() - first));
        std::vector<Decoded> decoded = DecodeOnAllCores(these);
        for (std::size_t index = 0; index < these.size(); ++index)
            these[index]->Uploaded() = decoded[index].TakeOrMark();
    }
}

void Texture2D::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Get());
}

void Texture2D::Write(int x, int y, int width, int height, const void* pixels, int level) const {
    BindForChange();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum channels = m_format == GL_R8 ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, channels, GL_UNSIGNED_BYTE, pixels);
}

void Texture2D::SetParameter(GLenum parameter, GLint value) const {
    BindForChange();
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

void Texture2D::BindForChange() const {
    Bind(SpareUnit);
}

}  // namespace hg::gl

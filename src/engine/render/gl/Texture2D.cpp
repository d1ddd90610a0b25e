#include "engine/render/gl/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/data/DataError.h"

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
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

/// A picture decoded with its smaller levels, or the failure to decode it, kept for the caller, who may log it.
struct Decoded {
    std::optional<Picture> Pixels;
    std::vector<Picture> Halvings;
    std::exception_ptr Failure;

    static Decoded From(const Texture& texture) {
        Decoded decoded;
        try {
            decoded.Pixels = texture.Decode();
            decoded.Halvings = Texture2D::HalvingsOf(*decoded.Pixels);
        } catch (...) {
            decoded.Failure = std::current_exception();
        }
        return decoded;
    }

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

/// Helpers decode the pictures, and the caller hands each to `make` as soon as it is ready, in whatever order they
/// come. A picture is held from when its decoding starts until `make` is done with it.
template <class Make>
void DecodeOnAllCores(std::span<const Texture* const> textures, const Make& make) {
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
    const std::size_t mostHeld = std::min(cores * PicturesPerCore, MostPicturesAtOnce);

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;
    std::size_t held = 0;
    std::vector<std::pair<std::size_t, Decoded>> ready;
    const auto work = [&] {
        while (true) {
            std::size_t index = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return next == textures.size() || held < mostHeld; });
                if (next == textures.size())
                    return;
                index = next++;
                ++held;
            }
            Decoded decoded = Decoded::From(*textures[index]);
            {
                const std::scoped_lock lock(mutex);
                ready.emplace_back(index, std::move(decoded));
            }
            changed.notify_all();
        }
    };
    std::vector<std::future<void>> helpers(std::min({cores, mostHeld, textures.size()}));
    for (std::future<void>& helper : helpers)
        helper = std::async(std::launch::async, work);

    try {
        for (std::size_t made = 0; made < textures.size(); ++made) {
            std::pair<std::size_t, Decoded> picture;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return !ready.empty(); });
                picture = std::move(ready.back());
                ready.pop_back();
            }
            make(picture.first, picture.second);
            {
                const std::scoped_lock lock(mutex);
                --held;
            }
            changed.notify_all();
        }
    } catch (...) {
        // The helpers finish what they have begun and take nothing more; the futures wait for them.
        {
            const std::scoped_lock lock(mutex);
            next = textures.size();
        }
        changed.notify_all();
        throw;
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
    DecodeOnAllCores(missing,
                     [&](std::size_t index, Decoded& decoded) { missing[index]->Uploaded() = decoded.TakeOrMark(); });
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

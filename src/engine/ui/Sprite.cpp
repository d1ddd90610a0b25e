/*
 * Turns picture files into places on sheets, in two steps. Loading only measures the picture;
 * decoding waits until a place is asked for, by Region for one sprite or by Place for many, and
 * both end in PlaceWith, which sets the region. A sprite made from a Picture holds its pixels
 * already and gives them up at that point. A DataError while decoding puts one magenta pixel in
 * place of the picture.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Log.h"
#include "engine/data/DataError.h"
#include "engine/data/DataFiles.h"
#include "engine/model/Picture.h"
#include "engine/ui/Canvases.h"

#include <future>
#include <utility>
#include <vector>

namespace hg {
namespace {

/// Filtering then leaves no fringe of the colour that hides in clear pixels.
Patch MultipliedByAlpha(const Picture& picture) {
    Patch patch{picture.Width, picture.Height};
    patch.Pixels.reserve(picture.Pixels.size() * Sheet::ColorChannels);
    for (const Color32 pixel : picture.Pixels) {
        // For example, a channel of 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
        for (const std::uint8_t channel : {pixel.R, pixel.G, pixel.B})
            patch.Pixels.push_back(static_cast<std::uint8_t>(channel * pixel.A / 255));
        patch.Pixels.push_back(pixel.A);
    }
    return patch;
}

Patch DecodeFile(const std::string& file) {
    return InFile(file, [&] { return MultipliedByAlpha(Picture::Decode(DataFiles::Read(file))); });
}

Patch Broken(const DataError& error) {
    Log::Error("{}", error.what());
    constexpr std::uint8_t Magenta[] = {255, 0, 255, 255};
    return {1, 1, {std::begin(Magenta), std::end(Magenta)}};
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(const std::string& path) {
    const PictureSize size = InFile(path, [&] { return Picture::Measure(DataFiles::Read(path)); });
    return std::unique_ptr<Sprite>(new Sprite(path, Vector2(size.Width, size.Height) / PixelsPerUnit));
}

Sprite::Sprite(std::string file, Vector2 naturalSize) : m_naturalSize(naturalSize), m_file(std::move(file)) {}

Sprite::Sprite(const Picture& picture)
    : m_naturalSize(Vector2(picture.Width, picture.Height) / PixelsPerUnit), m_pixels(MultipliedByAlpha(picture)) {}

const SheetRegion& Sprite::Region() {
    if (!m_region)
        PlaceWith(TakePixels());
    return *m_region;
}

void Sprite::Place(std::span<Sprite* const> sprites) {
    std::vector<std::future<Patch>> decoding;
    for (Sprite* sprite : sprites) {
        // An empty future keeps the indices in step with the sprites. The task gets its own copy
        // of the path, because m_file is cleared below while tasks may still be running.
        if (sprite->IsPlaced() || sprite->m_file.empty())
            decoding.emplace_back();
        else
            decoding.push_back(std::async(std::launch::async, [file = sprite->m_file] { return DecodeFile(file); }));
    }
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        Sprite& sprite = *sprites[index];
        // A sprite listed twice has its place by its second turn.
        if (sprite.IsPlaced())
            continue;
        if (!decoding[index].valid()) {
            sprite.Region();
            continue;
        }
        // Forgotten before the outcome is known, so a broken file is not tried again.
        sprite.m_file.clear();
        try {
            // Waits for the task and rethrows its error here. Sheets are thus filled on the
            // calling thread in the order given, whichever file is decoded first.
            sprite.PlaceWith(decoding[index].get());
        } catch (const DataError& error) {
            sprite.PlaceWith(Broken(error));
        }
    }
}

Patch Sprite::TakePixels() {
    if (m_file.empty())
        return std::move(m_pixels);
    const std::string file = std::exchange(m_file, {});
    try {
        return DecodeFile(file);
    } catch (const DataError& error) {
        return Broken(error);
    }
}

void Sprite::PlaceWith(Patch pixels) {
    m_region = Canvases::Instance().GetSheets().AddPicture(std::move(pixels));
}

}  // namespace hg

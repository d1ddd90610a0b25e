#include "engine/ui/Sprite.h"

#include "engine/data/DataFiles.h"
#include "engine/model/Picture.h"
#include "engine/ui/Canvases.h"

namespace hg {
namespace {

/// Filtering then leaves no fringe of the colour that hides in clear pixels.
Patch MultipliedByAlpha(const Picture& picture) {
    Patch patch{picture.Width, picture.Height};
    patch.Pixels.reserve(picture.Pixels.size() * Sheet::ColorChannels);
    for (const Color32 pixel : picture.Pixels) {
        for (const std::uint8_t channel : {pixel.R, pixel.G, pixel.B})
            patch.Pixels.push_back(static_cast<std::uint8_t>(channel * pixel.A / 255));
        patch.Pixels.push_back(pixel.A);
    }
    return patch;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(const std::string& path) {
    const std::string bytes = DataFiles::Read(path);
    return std::make_unique<Sprite>(InFile(path, [&] { return Picture::Decode(bytes); }));
}

Sprite::Sprite(const Picture& picture)
    : m_naturalSize(Vector2(picture.Width, picture.Height) / PixelsPerUnit), m_pixels(MultipliedByAlpha(picture)) {}

const SheetRegion& Sprite::Region() {
    if (!m_region)
        m_region = Canvases::Instance().GetSheets().AddPicture(std::move(m_pixels));
    return *m_region;
}

}  // namespace hg

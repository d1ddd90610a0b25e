#pragma once

#include "engine/data/Asset.h"
#include "engine/ui/drawing/Sheet.h"

#include <optional>
#include <span>
#include <string>

namespace hg {

struct Picture;

/// A PNG or JPEG picture for the interface. Small ones share a sheet, so that they are drawn together.
/// Loading reads only its size: the pixels are decoded when it is first drawn, so that a menu does not wait for those
/// of pages that it has not shown.
class Sprite final : public Asset {
public:
    /// Pictures are made at this density, which is that of a screen 1440 pixels high.
    static constexpr float PixelsPerUnit = 2.0f;

    static std::unique_ptr<Sprite> Load(const std::string& path);

    explicit Sprite(const Picture& picture);

    /// In canvas units.
    Vector2 NaturalSize() const { return m_naturalSize; }

    /// Where it lies on a sheet. It takes its place when first asked. Broken pixels are logged then, and show as
    /// magenta.
    const SheetRegion& Region();

    bool IsPlaced() const { return m_region.has_value(); }

    /// Gives each its place in turn, as `Region` would, having decoded their pixels side by side.
    static void Place(std::span<Sprite* const> sprites);

private:
    Sprite(std::string file, Vector2 naturalSize);

    Patch TakePixels();
    void PlaceWith(Patch pixels);

    Vector2 m_naturalSize;
    std::string m_file;  ///< Read again to be decoded, and then forgotten.
    Patch m_pixels;
    std::optional<SheetRegion> m_region;
};

}  // namespace hg

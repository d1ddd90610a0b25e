#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace hg {

/// A block of pixels, top row first.
struct Patch {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels{};
    int X = 0;  ///< Its place on a sheet.
    int Y = 0;
};

/// A texture to be, as the patches that have been put on it. It only ever grows.
class Sheet {
public:
    static constexpr int ColorChannels = 4;

    /// `halvings` is how many smaller copies of the sheet can be made before neighbouring patches run together. Patches
    /// added to a sheet with halvings are as wide and as high as a multiple of 2^halvings, so that they lie on such
    /// multiples too and each smaller copy can be made patch by patch.
    Sheet(int width, int height, int channels, int halvings)
        : m_width(width), m_height(height), m_channels(channels), m_halvings(halvings) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Channels() const { return m_channels; }
    int Halvings() const { return m_halvings; }
    const std::vector<Patch>& Patches() const { return m_patches; }

    /// Null when there is no room; `patch` is then left as it was.
    const Patch* TryAdd(Patch& patch);

    /// The texture coordinates of the bottom left and the top right of a block of pixels.
    Rect CoordinatesOf(int x, int y, int width, int height) const;

private:
    /// A row of patches of about one height.
    struct Shelf {
        int Y = 0;
        int Height = 0;
        int Filled = 0;
    };

    Shelf* ShelfFor(const Patch& patch);

    int m_width;
    int m_height;
    int m_channels;
    int m_halvings;
    std::vector<Shelf> m_shelves;
    std::vector<Patch> m_patches;
};

struct SheetRegion {
    const hg::Sheet* Sheet = nullptr;
    Rect Coordinates;
};

/// All the pixels that the interface draws from: one sheet of glyphs, and as many of pictures as it takes.
class Sheets {
public:
    Sheets();

    const Sheet& Glyphs() const { return m_glyphs; }

    /// Empty when the sheet is full.
    std::optional<Rect> AddGlyph(Patch distances);

    /// A large picture gets a sheet to itself.
    SheetRegion AddPicture(Patch picture);

private:
    Sheet m_glyphs;
    std::deque<Sheet> m_shared;
    std::deque<Sheet> m_single;
};

}  // namespace hg

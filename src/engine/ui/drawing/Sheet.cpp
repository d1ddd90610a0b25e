/*
 * Packs blocks of pixels onto texture sheets in horizontal shelves and hands back the texture
 * coordinates of each. Glyphs go to one single-channel sheet and are refused when it is full.
 * Pictures are padded and share sheets, with a new one opened when the last has no room, unless
 * they are so large that they get their own. The sheets of pictures live in deques, so the
 * pointers in returned regions stay valid as more are added.
 */
#include "engine/ui/drawing/Sheet.h"

#include <algorithm>
#include <bit>

namespace hg {
namespace {

constexpr int SheetSize = 2048;
constexpr int LargestSharedPicture = 512;
constexpr int SharedHalvings = 3;

/// What one pixel of a shared sheet's smallest copy covers.
constexpr int Gutter = 1 << SharedHalvings;

int WithGutters(int length) {
    // Adds a gutter on either side and rounds up to a multiple of 8, so 16 becomes 32 and 17
    // becomes 40.
    return (length + 3 * Gutter - 1) / Gutter * Gutter;
}

/// Repeats the edge pixels outward, so that filtering never reaches a neighbour.
Patch WithGutters(const Patch& picture) {
    Patch padded{WithGutters(picture.Width), WithGutters(picture.Height)};
    padded.Pixels.resize(static_cast<std::size_t>(padded.Width) * padded.Height * Sheet::ColorChannels);
    auto target = padded.Pixels.begin();
    for (int y = 0; y < padded.Height; ++y) {
        const int rowStart = Clamp(y - Gutter, 0, picture.Height - 1) * picture.Width;
        for (int x = 0; x < padded.Width; ++x) {
            const std::ptrdiff_t source = rowStart + Clamp(x - Gutter, 0, picture.Width - 1);
            target = std::copy_n(picture.Pixels.begin() + source * Sheet::ColorChannels, Sheet::ColorChannels, target);
        }
    }
    return padded;
}

}  // namespace

const Patch* Sheet::TryAdd(Patch& patch) {
    Shelf* shelf = ShelfFor(patch);
    if (!shelf)
        return nullptr;
    patch.X = shelf->Filled;
    patch.Y = shelf->Y;
    shelf->Filled += patch.Width;
    // The pointer leads into a vector, so it holds only until the next patch is added.
    return &m_patches.emplace_back(std::move(patch));
}

Sheet::Shelf* Sheet::ShelfFor(const Patch& patch) {
    for (Shelf& shelf : m_shelves) {
        // A shelf of height 30 takes patches from 20 to 30 high; lower ones would waste too much
        // of it.
        const bool isSnug = patch.Height <= shelf.Height && patch.Height * 3 >= shelf.Height * 2;
        if (isSnug && shelf.Filled + patch.Width <= m_width)
            return &shelf;
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().Y + m_shelves.back().Height;
    if (top + patch.Height > m_height || patch.Width > m_width)
        return nullptr;
    m_shelves.push_back({.Y = top, .Height = patch.Height});
    return &m_shelves.back();
}

Rect Sheet::CoordinatesOf(int x, int y, int width, int height) const {
    const Vector2 size(m_width, m_height);
    // Pixel rows count downward, so the bottom left has the larger y: a block 512 high at the top
    // of a 2048 sheet runs from 0.25 to 0.
    return {Vector2(x, y + height) / size, Vector2(x + width, y) / size};
}

Sheets::Sheets() : m_glyphs(SheetSize, SheetSize, 1, 0) {}

std::optional<Rect> Sheets::AddGlyph(Patch distances) {
    const Patch* placed = m_glyphs.TryAdd(distances);
    if (!placed)
        return std::nullopt;
    // The outermost pixel on each side stays on the sheet but out of the coordinates.
    return m_glyphs.CoordinatesOf(placed->X + 1, placed->Y + 1, placed->Width - 2, placed->Height - 2);
}

SheetRegion Sheets::AddPicture(Patch picture) {
    const int width = picture.Width;
    const int height = picture.Height;
    const int longest = std::max(width, height);
    if (longest > LargestSharedPicture) {
        // The halvings that bring the longest side down to one pixel: 9 for 1000.
        const int halvings = static_cast<int>(std::bit_width(static_cast<unsigned>(longest))) - 1;
        Sheet& own = m_single.emplace_back(width, height, Sheet::ColorChannels, halvings);
        own.TryAdd(picture);
        return {&own, own.CoordinatesOf(0, 0, width, height)};
    }

    Patch padded = WithGutters(picture);
    // Only the newest shared sheet is tried. A failed try leaves `padded` intact for the next
    // sheet, where it must fit, as a side of 512 pads to 528.
    const Patch* placed = m_shared.empty() ? nullptr : m_shared.back().TryAdd(padded);
    if (!placed)
        placed = m_shared.emplace_back(SheetSize, SheetSize, Sheet::ColorChannels, SharedHalvings).TryAdd(padded);
    return {&m_shared.back(), m_shared.back().CoordinatesOf(placed->X + Gutter, placed->Y + Gutter, width, height)};
}

}  // namespace hg

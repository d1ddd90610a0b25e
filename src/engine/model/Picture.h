#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

struct PictureSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// Pixels in memory, row by row from the top left.
struct Picture {
    /// The largest width or height of a picture in a file.
    static constexpr int MaxSize = 4096;

    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;

    /// Reads only the header of a PNG or JPEG file. Anything else, or too large a picture, is a `DataError`.
    static PictureSize Measure(std::string_view fileBytes);

    /// Throws a `DataError` likewise, and when the pixels are broken.
    static Picture Decode(std::string_view fileBytes);

    /// Throws outside the picture.
    Color32 At(int x, int y) const;

    /// The next smaller level of a mipmap: see `HalvedPixels`.
    Picture Halved() const;

    /// Throws when the file cannot be written.
    void WritePng(const std::string& file) const;
};

/// Rows of pixels of `channels` bytes each, halved in width and in height (rounded down, but never below one): each new
/// pixel is the mean of the two by two that it stands for, each row's pair first. An odd last row or column is left
/// out.
std::vector<std::uint8_t> HalvedPixels(std::span<const std::uint8_t> pixels, int width, int height, int channels);

/// One level of 0..1 for each pixel, in the same order. It keeps all 16 bits of a picture that has them.
struct GreyPicture {
    int Width = 0;
    int Height = 0;
    std::vector<float> Levels;

    /// Throws like `Picture::Decode`.
    static GreyPicture Decode(std::string_view fileBytes);
};

}  // namespace hg

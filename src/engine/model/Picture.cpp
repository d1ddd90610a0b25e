/*
 * Reads PNG and JPEG files into memory, writes PNG files, and halves pictures for mipmaps. Both
 * decoders go through the same measuring step first, which settles format and size from the header
 * before room is made for pixels. Halving works on plain bytes with any number of channels, and
 * the colour picture wraps it by viewing its pixels as bytes.
 */
#include "engine/model/Picture.h"

#include "engine/data/DataError.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace hg {
namespace {

// Pixels are copied as raw bytes, so the size of a colour is also the number of channels asked of
// stb.
constexpr int Channels = sizeof(Color32);
constexpr std::string_view PngSignature = "\x89PNG";
constexpr std::string_view JpegSignature = "\xFF\xD8";

const stbi_uc* Start(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

/// Halves round up, each pair on its own: so the levels come out as the software rasteriser makes them, to the bit.
int MeanOfTwo(int first, int second) {
    return (first + second + 1) / 2;
}

void WriteToStream(void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
}

}  // namespace

PictureSize Picture::Measure(std::string_view fileBytes) {
    // The stb library reads other formats too, so the signature decides what is let in.
    const bool isKnownFormat = fileBytes.starts_with(PngSignature) || fileBytes.starts_with(JpegSignature);
    const int length = static_cast<int>(fileBytes.size());
    PictureSize size;
    if (!isKnownFormat || !stbi_info_from_memory(Start(fileBytes), length, &size.Width, &size.Height, nullptr))
        throw DataError("this is not a PNG or JPEG picture");
    // Each side is checked by itself, and a side of exactly MaxSize passes.
    if (size.Width > MaxSize || size.Height > MaxSize)
        throw DataError(fmt::format("the picture is more than {} pixels across", MaxSize));
    return size;
}

Picture Picture::Decode(std::string_view fileBytes) {
    // Called for its exceptions only; the size is read again with the pixels.
    Measure(fileBytes);

    Picture picture;
    const int length = static_cast<int>(fileBytes.size());
    // The memory belongs to stb and must go back through its own function, also when the resize
    // below throws. Asking for a fixed number of channels makes the byte count fit the pixels
    // whatever the file holds.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(Start(fileBytes), length, &picture.Width, &picture.Height, nullptr, Channels),
        &stbi_image_free);
    if (!pixels)
        throw DataError("the picture is broken");

    picture.Pixels.resize(static_cast<std::size_t>(picture.Width) * picture.Height);
    std::memcpy(picture.Pixels.data(), pixels.get(), picture.Pixels.size() * Channels);
    return picture;
}

Color32 Picture::At(int x, int y) const {
    // The index alone would not catch a wrong x: in a picture 4 wide, pixel 4, 0 would read the
    // first one of row 1.
    if (x < 0 || x >= Width || y < 0 || y >= Height)
        throw std::out_of_range(fmt::format("the pixel {}, {} is outside the picture", x, y));
    return Pixels.at(static_cast<std::size_t>(y) * Width + x);
}

Picture Picture::Halved() const {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(Pixels.data()), Pixels.size() * Channels);
    const std::vector<std::uint8_t> halved = HalvedPixels(bytes, Width, Height, Channels);
    // These sizes must follow the same rounding as HalvedPixels, or the rows would not fit the
    // bytes it returns.
    Picture picture{std::max(Width / 2, 1), std::max(Height / 2, 1), {}};
    picture.Pixels.resize(halved.size() / Channels);
    std::memcpy(picture.Pixels.data(), halved.data(), halved.size());
    return picture;
}

void Picture::WritePng(const std::string& file) const {
    std::ofstream stream(file, std::ios::binary);
    // A stride of 0 tells stb that the rows follow each other without gaps.
    const bool isEncoded = stbi_write_png_to_func(&WriteToStream, &stream, Width, Height, Channels, Pixels.data(), 0);
    // Closing flushes the last bytes, so a failure to write them still shows in the check below. A
    // file that could not be opened shows there too.
    stream.close();
    if (!isEncoded || !stream)
        throw std::runtime_error(fmt::format("{} cannot be written", file));
}

std::vector<std::uint8_t> HalvedPixels(std::span<const std::uint8_t> pixels, int width, int height, int channels) {
    const int newWidth = std::max(width / 2, 1);
    const int newHeight = std::max(height / 2, 1);
    const auto byteAt = [&](int x, int y) { return pixels.data() + (std::ptrdiff_t{y} * width + x) * channels; };

    std::vector<std::uint8_t> halved(static_cast<std::size_t>(newWidth) * newHeight * channels);
    std::uint8_t* target = halved.data();
    for (int y = 0; y < newHeight; ++y) {
        // A level one pixel thin is halved along its length only.
        const int top = std::min(y * 2, height - 1);
        const int bottom = std::min(y * 2 + 1, height - 1);
        for (int x = 0; x < newWidth; ++x) {
            const int left = std::min(x * 2, width - 1);
            // At a width of 5 the new width is 2: the last new pixel takes columns 2 and 3, and
            // column 4 is left out. At a width of 1 both sides are column 0, and its mean with
            // itself is unchanged.
            const int right = std::min(x * 2 + 1, width - 1);
            const std::uint8_t* topLeft = byteAt(left, top);
            const std::uint8_t* topRight = byteAt(right, top);
            const std::uint8_t* bottomLeft = byteAt(left, bottom);
            const std::uint8_t* bottomRight = byteAt(right, bottom);
            for (int channel = 0; channel < channels; ++channel) {
                // The order of rounding shows in the result: 0 and 1 above 0 and 0 give 1 and 0,
                // and then 1, where a single rounded mean of all four would give 0.
                const int upper = MeanOfTwo(topLeft[channel], topRight[channel]);
                const int lower = MeanOfTwo(bottomLeft[channel], bottomRight[channel]);
                *target++ = static_cast<std::uint8_t>(MeanOfTwo(upper, lower));
            }
        }
    }
    return halved;
}

GreyPicture GreyPicture::Decode(std::string_view fileBytes) {
    constexpr float White = 65535.0f;
    Picture::Measure(fileBytes);

    GreyPicture picture;
    const int length = static_cast<int>(fileBytes.size());
    // stb widens 8-bit levels to 16 bits by repeating the byte, so 255 becomes 65535 and reads as
    // 1 after the division below.
    const std::unique_ptr<stbi_us[], decltype(&stbi_image_free)> levels(
        stbi_load_16_from_memory(Start(fileBytes), length, &picture.Width, &picture.Height, nullptr, 1),
        &stbi_image_free);
    if (!levels)
        throw DataError("the picture is broken");

    // Measure has limited both sides to 4096, so the product fits an int.
    for (int i = 0; i < picture.Width * picture.Height; ++i)
        picture.Levels.push_back(levels[i] / White);
    return picture;
}

}  // namespace hg

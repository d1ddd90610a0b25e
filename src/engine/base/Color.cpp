/*
 * Converts colours between floats, bytes and linear light, channel by channel.
 */
#include "engine/base/Color.h"

#include "engine/base/Scalar.h"

namespace hg {
namespace {

constexpr float FullByte = 255.0f;

std::uint8_t ToByte(float channel) {
    // Clamping comes first, or the cast would wrap: 0.2 gives 51, and 1.5 gives 255.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * FullByte));
}

/// The sRGB transfer function.
float ToLight(float channel) {
    // A straight line near black, a power curve above it: 0.5 stands for about 0.21 of full light.
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Color Lerp(Color from, Color to, float factor) {
    return {Lerp(from.R, to.R, factor), Lerp(from.G, to.G, factor), Lerp(from.B, to.B, factor),
            Lerp(from.A, to.A, factor)};
}

Color32 ToColor32(Color color) {
    return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
}

Color ToColor(Color32 color) {
    // ToColor32 turns the result back into the same bytes.
    return {color.R / FullByte, color.G / FullByte, color.B / FullByte, color.A / FullByte};
}

Color ToLinear(Color color) {
    return {ToLight(color.R), ToLight(color.G), ToLight(color.B), color.A};
}

}  // namespace hg

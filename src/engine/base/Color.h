#pragma once

#include <cstdint>

namespace hg {

/// An sRGB colour with channels in 0..1, and its opacity.
struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    bool operator==(const Color&) const = default;
};

/// The same with channels in 0..255.
struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;

    bool operator==(const Color32&) const = default;
};

namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Colors

/// Tints one colour with another.
constexpr Color operator*(Color a, Color b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

/// Scales all four channels.
constexpr Color operator*(Color color, float factor) {
    return color * Color{factor, factor, factor, factor};
}

/// The factor is clamped to 0..1.
Color Lerp(Color from, Color to, float factor);

/// Channels are clamped and rounded.
Color32 ToColor32(Color color);
Color ToColor(Color32 color);

/// The amounts of light that the channels stand for, as lighting needs them. Opacity is unchanged.
Color ToLinear(Color color);

}  // namespace hg

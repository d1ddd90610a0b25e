/*
 * Gradient noise on a grid of unit cells: each corner gets a direction from a hash of its
 * position, and the four corners' slopes are blended.
 */
#include "engine/base/Noise.h"

#include "engine/base/Vector.h"

#include <array>
#include <cstdint>

namespace hg {
namespace {

/// Eight directions of length sqrt(2), with which the blend spans exactly -1..1.
constexpr float Root2 = 1.41421356f;
constexpr std::array<Vector2, 8> Gradients{
    {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {Root2, 0}, {-Root2, 0}, {0, Root2}, {0, -Root2}}};

Vector2 GradientAt(std::uint32_t column, std::uint32_t row) {
    std::uint32_t hash = column * 0x9E3779B1u + row * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
    // The top three bits pick one of the eight.
    return Gradients[hash >> 29];
}

/// Eases 0..1 so that neither slope nor curvature jumps between cells.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!IsFinite(x) || !IsFinite(y))
        return 0.5f;

    // Unsigned, so that neighbours and hashes wrap without overflow: column -1 plus 1 is 0.
    const auto column = static_cast<std::uint32_t>(FloorToInt(x));
    const auto row = static_cast<std::uint32_t>(FloorToInt(y));
    const Vector2 inCell(x - std::floor(x), y - std::floor(y));
    const auto corner = [&](std::uint32_t right, std::uint32_t up) {
        // Zero at the corner itself, which is why whole coordinates give 0.5.
        return Dot(GradientAt(column + right, row + up), inCell - Vector2(right, up));
    };

    const float bottom = Lerp(corner(0, 0), corner(1, 0), Fade(inCell.x));
    const float top = Lerp(corner(0, 1), corner(1, 1), Fade(inCell.x));
    // Maps -1..1 to 0..1, and the clamp catches rounding.
    return Clamp01(0.5f + 0.5f * Lerp(bottom, top, Fade(inCell.y)));
}

}  // namespace hg

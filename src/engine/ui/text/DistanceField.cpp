#include "engine/ui/text/DistanceField.h"

#include <algorithm>

namespace hg {
namespace {

using DistanceField::Reach;

constexpr int Padding = Reach + 1;
constexpr float Far = Padding * Padding;

/// Gives each cell the least of its neighbours' squared distances plus the squared way to them, `stride` apart.
/// Rows may run into each other: the padding is wider than the search.
std::vector<float> Spread(const std::vector<float>& squares, int stride) {
    std::vector<float> spread = squares;
    for (int step = 1; step <= Reach; ++step) {
        const auto offset = static_cast<std::size_t>(step) * stride;
        const auto way = static_cast<float>(step * step);
        for (std::size_t cell = offset; cell < squares.size(); ++cell) {
            spread[cell] = std::min(spread[cell], squares[cell - offset] + way);
            spread[cell - offset] = std::min(spread[cell - offset], squares[cell] + way);
        }
    }
    return spread;
}

/// The squared distance from each cell to the inside of a shape. Partial coverage places the edge within a cell.
std::vector<float> SquaredDistances(std::vector<float> cells, int width) {
    for (float& cell : cells) {
        const float gap = std::max(0.5f - cell, 0.0f);
        cell = cell == 0.0f ? Far : gap * gap;
    }
    return Spread(Spread(cells, 1), width);
}

}  // namespace

Patch DistanceField::FromCoverage(const Patch& coverage) {
    Patch field{coverage.Width + 2 * Padding, coverage.Height + 2 * Padding};
    std::vector<float> cells(static_cast<std::size_t>(field.Width) * field.Height);
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x)
            cells[(y + Padding) * field.Width + x + Padding] = coverage.Pixels[y * coverage.Width + x] / 255.0f;
    }

    const std::vector<float> toInside = SquaredDistances(cells, field.Width);
    for (float& cell : cells)
        cell = 1.0f - cell;
    const std::vector<float> toOutside = SquaredDistances(cells, field.Width);

    field.Pixels.resize(cells.size());
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const float depth = std::sqrt(toOutside[cell]) - std::sqrt(toInside[cell]);
        field.Pixels[cell] = static_cast<std::uint8_t>(RoundToInt(Clamp01(0.5f + depth / (2.0f * Reach)) * 255.0f));
    }
    return field;
}

}  // namespace hg

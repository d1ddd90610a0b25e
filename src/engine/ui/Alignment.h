#pragma once

#include "engine/base/Geometry.h"
#include "engine/data/EnumType.h"

namespace hg {

/// One of nine places in a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

void Describe(EnumType<Alignment>& type);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vector2 FractionOf(Alignment alignment);

/// A width for each side of a rectangle. Data gives one number, [sides, top and bottom] or [left, bottom, right, top].
struct Margins {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;

    Vector2 Sum() const { return {Left + Right, Bottom + Top}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Vector2(Left, Bottom), rect.Max - Vector2(Right, Top)}; }

    bool operator==(const Margins&) const = default;
};

void FromData(Margins& margins, const Data& data);
Data ToData(const Margins& margins);

}  // namespace hg

#pragma once

#include "engine/base/Vector.h"
#include "engine/data/Data.h"

namespace hg {

/// The part of its parent that an element follows, in fractions from the parent's bottom left. Where `Min` and `Max`
/// differ the element stretches. Data gives a name, such as "TopLeft" or "Fill", or [minX, minY, maxX, maxY].
struct Anchors {
    Vector2 Min{0.5f};
    Vector2 Max{0.5f};

    static Anchors Fill() { return {Vector2(0.0f), Vector2(1.0f)}; }

    bool operator==(const Anchors&) const = default;
};

void FromData(Anchors& anchors, const Data& data);
Data ToData(const Anchors& anchors);

}  // namespace hg

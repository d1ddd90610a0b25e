#pragma once

#include "engine/base/Geometry.h"
#include "engine/navigation/bake/BakeSettings.h"

#include <array>

namespace hg {

/// An upright box, turned about the vertical, that agents must keep out of.
struct Footprint {
    Vector3 Center;
    Vector3 Forward;  ///< Level, and of unit length.
    Vector3 Extents;  ///< Half its size to the right, up and forward.

    /// Holds a box of any tilt, given by the vectors from its centre to three of its faces.
    static Footprint Around(Vector3 center, const std::array<Vector3, 3>& halfAxes);

    /// Whether an agent with its feet at the point would touch it.
    bool Blocks(Vector3 feet, const BakeSettings& agent) const;

    /// Holds every point that it blocks.
    Bounds Reach(const BakeSettings& agent) const;

    bool operator==(const Footprint&) const = default;
};

}  // namespace hg

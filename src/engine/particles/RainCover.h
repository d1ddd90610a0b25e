#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Layers.h"

#include <array>
#include <limits>

namespace hg {

/// Where the rain lands in a square around the camera: on a roof, on a rock or on the ground.
/// It is found by casts from above, a few in each frame.
class RainCover {
public:
    static constexpr int CellsAcross = 40;
    static constexpr float CellSize = 0.5f;
    static constexpr float Width = CellsAcross * CellSize;

    /// Looks at the cells that have come into the square, and again at a few others, since things may have moved.
    void Follow(Vector3 eye, LayerMask layers);

    /// Infinity where nothing is known yet, so that no rain falls there; minus infinity over a void.
    float LandingHeight(Vector3 point) const;

private:
    struct Place {
        int X = std::numeric_limits<int>::max();
        int Z = 0;

        bool operator==(const Place&) const = default;
    };

    struct Cell {
        Place Measured;
        float Height = 0.0f;
    };

    static Place PlaceOf(Vector3 point);
    static std::size_t IndexOf(Place place);
    void Probe(Place place, float eyeHeight, LayerMask layers);

    std::array<Cell, CellsAcross * CellsAcross> m_cells;  ///< It wraps round, so that a cell stays where it is.
    Place m_completeAround;
    std::size_t m_nextToRefresh = 0;
};

}  // namespace hg

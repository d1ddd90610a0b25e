#pragma once

#include "engine/base/Vector.h"

#include <algorithm>
#include <vector>

namespace hg {

struct Plant {
    Vector3 Position;  ///< Of its foot, from the terrain's corner.
    float Scale = 1.0f;
    float Turn = 0.0f;  ///< Radians about the upright.
    float Rank = 0.0f;  ///< 0..1. Thinning out takes the highest first.

    bool operator==(const Plant&) const = default;
};

/// Plants sorted into square cells, so that those near a point are found without looking at the others.
class PlantGrid {
public:
    static constexpr float CellSize = 8.0f;

    /// Plants outside `terrainSize` go into the nearest cell.
    explicit PlantGrid(Vector3 terrainSize);

    void Add(const Plant& plant);

    /// Visits every plant that is within `radius` of the point as seen from above.
    template <class Visit>
    void ForEachNear(Vector3 point, float radius, const Visit& visit) const {
        for (int row = Row(point.z - radius); row <= Row(point.z + radius); ++row) {
            for (int column = Column(point.x - radius); column <= Column(point.x + radius); ++column) {
                for (const Plant& plant : m_cells[Index(column, row)]) {
                    const Vector3 offset = plant.Position - point;
                    if (offset.x * offset.x + offset.z * offset.z <= radius * radius)
                        visit(plant);
                }
            }
        }
    }

    /// Removes every plant within the rectangle, as seen from above, for which `drop(plant)` is true, and says how
    /// many went.
    template <class Drop>
    std::size_t RemoveIf(Vector2 min, Vector2 max, const Drop& drop) {
        std::size_t removed = 0;
        for (int row = Row(min.y); row <= Row(max.y); ++row) {
            for (int column = Column(min.x); column <= Column(max.x); ++column) {
                removed += std::erase_if(m_cells[Index(column, row)], [&](const Plant& plant) {
                    const Vector3 foot = plant.Position;
                    return foot.x >= min.x && foot.x <= max.x && foot.z >= min.y && foot.z <= max.y && drop(plant);
                });
            }
        }
        return removed;
    }

    std::vector<Plant> All() const;

private:
    int Column(float x) const { return std::clamp(ToInt(x / CellSize), 0, m_columns - 1); }
    int Row(float z) const { return std::clamp(ToInt(z / CellSize), 0, m_rows - 1); }
    std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row) * m_columns + column; }

    int m_columns;
    int m_rows;
    std::vector<std::vector<Plant>> m_cells;
};

}  // namespace hg

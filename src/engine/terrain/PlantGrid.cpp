/*
 * Keeps plants by value in row-major cells, so All returns them cell by cell, not in the order
 * they were added.
 */
#include "engine/terrain/PlantGrid.h"

namespace hg {

// Index(0, m_rows) is m_rows * m_columns, so both counts must be declared before m_cells.
PlantGrid::PlantGrid(Vector3 terrainSize)
    : m_columns(CeilToInt(terrainSize.x / CellSize)),
      m_rows(CeilToInt(terrainSize.z / CellSize)),
      m_cells(Index(0, m_rows)) {}

void PlantGrid::Add(const Plant& plant) {
    m_cells[Index(Column(plant.Position.x), Row(plant.Position.z))].push_back(plant);
}

std::vector<Plant> PlantGrid::All() const {
    std::vector<Plant> all;
    for (const std::vector<Plant>& cell : m_cells)
        all.insert(all.end(), cell.begin(), cell.end());
    return all;
}

}  // namespace hg

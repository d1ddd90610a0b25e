/*
 * Lays children out in a grid of equal cells and works out the room that the grid needs. Measuring
 * and arranging both choose a number of columns for a width and derive the size from it, so they
 * agree on the rows.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/data/Type.h"

#include <limits>

namespace hg {

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<Layout>();
    type.Field("CellSize", &GridLayout::m_cellSize);
    type.Field("Spacing", &GridLayout::Spacing, &GridLayout::SetSpacing);
    type.Field("Columns", &GridLayout::m_columns);
}

float GridLayout::ContentWidth() {
    const int count = static_cast<int>(Members().size());
    return SizeOf(count, ColumnsWithin(std::numeric_limits<float>::infinity(), count)).x + Padding().Sum().x;
}

float GridLayout::ContentHeight(float width) {
    const int count = static_cast<int>(Members().size());
    return SizeOf(count, ColumnsWithin(width - Padding().Sum().x, count)).y + Padding().Sum().y;
}

void GridLayout::Arrange() {
    const std::vector<Element*>& members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnsWithin(Room().Width(), count);
    const Rect grid = Aligned(SizeOf(count, columns), Room());

    const Vector2 first(grid.Min.x, grid.Max.y - m_cellSize.y);
    for (int index = 0; index < count; ++index) {
        // Rows go down while y goes up, hence the minus: with 3 columns, index 4 lands in column
        // 1, one row below the first.
        const Vector2 corner = first + (m_cellSize + m_spacing) * Vector2(index % columns, -(index / columns));
        members[index]->PlaceIn({corner, corner + m_cellSize});
    }
}

int GridLayout::ColumnsWithin(float width, int count) const {
    // A row that fits exactly must not lose its last cell to rounding.
    constexpr float Slack = 0.01f;
    const float step = m_cellSize.x + m_spacing.x;
    // The last cell has no gap after it, so one gap is added to the width: cells of 100 with gaps
    // of 10 fit three times into 320, as 330 / 110. Without a positive step, all go into one row.
    const int fitting = step > 0.0f ? FloorToInt((width + m_spacing.x + Slack) / step) : count;
    // Never below 1, even without children, because the callers divide by it.
    return std::max(std::min(m_columns > 0 ? m_columns : fitting, count), 1);
}

Vector2 GridLayout::SizeOf(int count, int columns) const {
    if (count == 0)
        return {};
    // Rounds up, so that 7 cells in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    return (m_cellSize + m_spacing) * Vector2(columns, rows) - m_spacing;
}

}  // namespace hg

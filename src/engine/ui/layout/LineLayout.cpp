/*
 * Measures and places children in a row or a column by way of a shared list of cells. Each
 * measurement refills the cells with the wanted widths, and asks for heights only once the widths
 * are settled, since a height depends on its width. Arrange therefore calls ContentHeight for the
 * cell sizes that it leaves behind, not for its result, and then places the cells.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/data/Type.h"

namespace hg {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

float GrowthOf(const Element& member) {
    const LayoutItem* item = member.GetParts().Item;
    return item ? item->Grow() : 0.0f;
}

}  // namespace

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<Layout>();
    type.Field("Spacing", &LineLayout::m_spacing);
    type.Field("Stretch", &LineLayout::m_stretches);
}

std::vector<LineLayout::Cell>& LineLayout::MakeCells() {
    m_cells.clear();
    for (Element* member : Members())
        m_cells.push_back({member, {member->WantedWidth(), 0.0f}});
    return m_cells;
}

float LineLayout::Total(int axis) const {
    // Starts one gap short because the loop adds one per cell: sizes 50 and 30 with gaps of 10
    // make 90.
    float total = m_cells.empty() ? 0.0f : -m_spacing;
    for (const Cell& cell : m_cells)
        total += cell.Size[axis] + m_spacing;
    return total;
}

float LineLayout::Largest(int axis) const {
    float largest = 0.0f;
    for (const Cell& cell : m_cells)
        largest = std::max(largest, cell.Size[axis]);
    return largest;
}

void LineLayout::Distribute(int axis, float length) {
    float growth = 0.0f;
    for (const Cell& cell : m_cells)
        growth += GrowthOf(*cell.Member);
    // Also keeps the division below from meeting a zero.
    if (growth <= 0.0f)
        return;
    // With 30 left over, cells that grow by 1 and 2 gain 10 and 20. When room is missing the share
    // is negative and they shrink, but not below zero, so the line may still be too long.
    const float share = (length - Total(axis)) / growth;
    for (Cell& cell : m_cells)
        cell.Size[axis] = std::max(cell.Size[axis] + share * GrowthOf(*cell.Member), 0.0f);
}

void LineLayout::PlaceCells(int axis) {
    const int across = 1 - axis;
    Vector2 lineSize = Room().Size();
    // Along the axis the line is as long as its cells; across it, it keeps the whole room.
    lineSize[axis] = Total(axis);
    const Rect line = Aligned(lineSize, Room());

    float used = 0.0f;
    for (Cell& cell : m_cells) {
        if (m_stretches)
            cell.Size[across] = lineSize[across];
        Rect slot = Aligned(cell.Size, line);
        // Columns fill from the top, and a slot's minimum is its bottom, so the cell's own height
        // comes off too. The other axis keeps its aligned place.
        slot.Min[axis] = axis == X ? line.Min.x + used : line.Max.y - used - cell.Size.y;
        cell.Member->PlaceIn({slot.Min, slot.Min + cell.Size});
        used += cell.Size[axis] + m_spacing;
    }
}

float RowLayout::ContentWidth() {
    MakeCells();
    return Total(X) + Padding().Sum().x;
}

float RowLayout::ContentHeight(float width) {
    std::vector<Cell>& cells = MakeCells();
    Distribute(X, width - Padding().Sum().x);
    for (Cell& cell : cells)
        cell.Size.y = cell.Member->WantedHeight(cell.Size.x);
    return Largest(Y) + Padding().Sum().y;
}

void RowLayout::Arrange() {
    ContentHeight(GetElement().LocalRect().Width());
    PlaceCells(X);
}

float ColumnLayout::ContentWidth() {
    MakeCells();
    return Largest(X) + Padding().Sum().x;
}

float ColumnLayout::ContentHeight(float width) {
    const float room = width - Padding().Sum().x;
    for (Cell& cell : MakeCells()) {
        // Without stretching, a cell keeps its wanted width unless the room is narrower.
        cell.Size.x = Stretches() ? room : std::min(cell.Size.x, room);
        cell.Size.y = cell.Member->WantedHeight(cell.Size.x);
    }
    return Total(Y) + Padding().Sum().y;
}

void ColumnLayout::Arrange() {
    ContentHeight(GetElement().LocalRect().Width());
    // Spare height is shared out only here, as ContentHeight knows no height to fill.
    Distribute(Y, Room().Height());
    PlaceCells(Y);
}

}  // namespace hg

#pragma once

#include "engine/ui/layout/Layout.h"

namespace hg {

/// What rows and columns share.
class LineLayout : public Layout {
public:
    static void Describe(Type<LineLayout>& type);

protected:
    struct Cell {
        Element* Member = nullptr;
        Vector2 Size;
    };

    /// A cell for each member, as wide as it would like to be.
    std::vector<Cell>& MakeCells();

    /// Along an axis: the cells laid end to end with their gaps, and the largest of them.
    float Total(int axis) const;
    float Largest(int axis) const;

    /// Lets the cells that grow take up the difference between their total and `length`.
    void Distribute(int axis, float length);

    /// Puts the members one after another: to the right along x, downward along y.
    void PlaceCells(int axis);

    bool Stretches() const { return m_stretches; }

private:
    float m_spacing = 0.0f;
    bool m_stretches = true;  ///< Whether each member fills the line from side to side.
    std::vector<Cell> m_cells;
};

/// Children from left to right.
class RowLayout final : public LineLayout {
public:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange() override;
};

/// Children from top to bottom.
class ColumnLayout final : public LineLayout {
public:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange() override;
};

}  // namespace hg

#pragma once

#include "engine/ui/layout/Layout.h"

namespace hg {

/// Children in equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Type<GridLayout>& type);

    /// Between cells, in canvas units. It may be negative.
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { Rearrange(m_spacing, spacing); }

    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange() override;

private:
    int ColumnsWithin(float width, int count) const;
    Vector2 SizeOf(int count, int columns) const;

    Vector2 m_cellSize{100.0f};
    Vector2 m_spacing;
    int m_columns = 0;  ///< 0 means as many as fit.
};

}  // namespace hg

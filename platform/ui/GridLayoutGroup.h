// GridLayoutGroup: places the children in a grid of equal cells (cellSize, spacing, canvas
// units), row by row (startAxis 0) or column by column (1), starting at startCorner
// (0 UpperLeft, 1 UpperRight, 2 LowerLeft, 3 LowerRight). constraint: 0 flexible (as many
// columns as fit the width), 1 fixed column count, 2 fixed row count (constraintCount).
// The block of cells is placed in the padded rectangle by childAlignment.
// Template shorthand: "grid": [100, 100] (cellSize), or "grid": {...}.
#pragma once
#include "platform/ui/LayoutGroup.h"

namespace fw {

class GridLayoutGroup : public LayoutGroup {
    FW_CLASS(GridLayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Reflect(Reflector& r) override;
    void SetLayout() override;
    Vec2 PreferredSize() const override;
    // Columns and rows the grid uses for count children at the current width.
    void GridShape(int count, int& columns, int& rows) const;
};

}  // namespace fw

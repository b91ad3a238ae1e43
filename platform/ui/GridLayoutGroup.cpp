/*
 * Arranges a node's laid-out children in equal cells. GridShape decides the columns and rows, and
 * both PreferredSize and SetLayout start from it. SetLayout then aligns the block of occupied
 * cells inside the padding and hands each child's top-left corner to the base class's PlaceChild.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace fw {

FW_REGISTER(GridLayoutGroup);

namespace {
struct GridShorthand {
    GridShorthand() { Resources::RegisterShorthand("grid", "GridLayoutGroup", "cellSize"); }
} g_gridShorthand;
}  // namespace

void GridLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r.field("cellSize", cellSize);
    r.field("spacing", spacing);
    r.field("startCorner", startCorner);
    r.field("startAxis", startAxis);
    r.field("constraint", constraint);
    r.field("constraintCount", constraintCount);
}

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    columns = rows = 1;
    if (count <= 0) return;
    // A count below 1 is treated as 1, which keeps the divisions below from dividing by zero.
    int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        // Rounds up so that a partly filled last row counts: 7 children in 3 columns need 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = (count + rows - 1) / rows;
    } else {
        auto* rt = GetComponent<RectTransform>();
        float width = rt ? rt->Size().x : 0.f;
        // A row of k cells has only k - 1 gaps, so one spacing is added before dividing by cell
        // plus gap. Width 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3
        // columns; the 0.001 stops rounding from losing the last one.
        float avail = width - paddingLeft - paddingRight + spacing.x + 0.001f;
        float step = cellSize.x + spacing.x;
        // At least one column is kept even when a cell is wider than the space, because the row
        // count divides by it.
        columns = step > 0 ? std::max(1, static_cast<int>(std::floor(avail / step))) : 1;
        rows = (count + columns - 1) / columns;
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    int cols, rows;
    GridShape(n, cols, rows);
    // GridShape reports 1 x 1 for an empty grid, so this clears it and leaves only the padding as
    // the preferred size.
    if (n == 0) cols = rows = 0;
    auto span = [](int k, float cell, float gap) { return k > 0 ? k * cell + (k - 1) * gap : 0.f; };
    return {paddingLeft + paddingRight + span(cols, cellSize.x, spacing.x),
            paddingTop + paddingBottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    std::vector<RectTransform*> kids = LayoutChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int cols, rows;
    GridShape(n, cols, rows);
    // Cells actually used along each axis (a short last line does not widen the block).
    bool byRow = startAxis == Axis::Horizontal;
    // With two children and five columns the block is two cells wide, so alignment centres the
    // cells in use and not the empty ones.
    int usedCols = byRow ? std::min(cols, n) : (n + rows - 1) / rows;
    int usedRows = byRow ? (n + cols - 1) / cols : std::min(rows, n);
    if (!byRow) cols = usedCols;
    Rect r = rt->LocalRect();
    float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    float availW = r.w - paddingLeft - paddingRight;
    float availH = r.h - paddingTop - paddingBottom;
    float left = r.x + paddingLeft + (availW - blockW) * AlignX();
    // Local y points up, so the top edge is r.y + r.h and rows step downwards by subtraction.
    float top = r.y + r.h - paddingTop - (availH - blockH) * AlignY();
    bool mirrorX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool mirrorY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int col = byRow ? i % cols : i / rows;
        int row = byRow ? i / cols : i % rows;
        // Mirroring stays within the used cells: with three used columns, the first child moves
        // from column 0 to column 2.
        if (mirrorX) col = usedCols - 1 - col;
        if (mirrorY) row = usedRows - 1 - row;
        Vec2 tl{left + col * (cellSize.x + spacing.x), top - row * (cellSize.y + spacing.y)};
        PlaceChild(kids[i], tl, cellSize);
    }
}

}  // namespace fw

/*
 * Places children in cells of one size, and derives the rows from the child count and the columns
 * that fit. `PreferredSize` and `Arrange` both go through `BlockSize`, so the size asked for
 * matches the size aligned. Heights depend on the settled width.
 */
#include "platform/ui/layout/grid_layout.h"

#include "platform/assets/fields.h"

namespace duskar {

void GridLayout::Describe(Fields<GridLayout>& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("cellSize", &GridLayout::_cellSize);
    fields.Optional("spacing", &GridLayout::_spacing);
    fields.Optional("columns", &GridLayout::_columns);
}

void GridLayout::SetCells(Vec2 cellSize, Vec2 spacing, int columns) {
    _cellSize = cellSize;
    _spacing = spacing;
    _columns = columns;
    GetRectTransform().MarkLayoutDirty();
}

int GridLayout::ColumnCount() const {
    constexpr float ROUNDING_SLACK = 0.01f;
    if (_columns > 0) return _columns;
    const float pitch = std::max(_cellSize.x + _spacing.x, 1.0f);
    // A row has one gap fewer than cells, hence the added spacing: cells of 120 with gaps of 12 in
    // 780 give 792 / 132 = 6. The slack stops rounding errors from losing that sixth column.
    return std::max(1, static_cast<int>((InnerSize(X_AXIS) + _spacing.x + ROUNDING_SLACK) / pitch));
}

Vec2 GridLayout::BlockSize(int cellCount) const {
    if (cellCount == 0) return Vec2(0);
    const int columns = ColumnCount();
    // Rows round up: 7 cells in 3 columns take (7 + 2) / 3 = 3.
    const Vec2 cells(std::min(cellCount, columns), (cellCount + columns - 1) / columns);
    return cells * (_cellSize + _spacing) - _spacing;
}

float GridLayout::PreferredSize(int axis) {
    return Padding().Total()[axis] + BlockSize(static_cast<int>(LayoutChildren().size()))[axis];
}

void GridLayout::Arrange(int axis) {
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount();
    const float start = AlignedStart(axis, BlockSize(count)[axis]);
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(i % columns, i / columns) * (_cellSize + _spacing);
        SetChildAlongAxis(*children[i], axis, start + offset[axis], _cellSize[axis]);
    }
}

}  // namespace duskar

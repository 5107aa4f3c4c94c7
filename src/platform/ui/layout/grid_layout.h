#pragma once

#include "platform/ui/layout/layout.h"

namespace duskar {

/// Puts its children in equal cells, row by row from the top left. Without `columns`, a row takes as many as fit.
///
///     GridLayout: {cellSize: [120, 120], spacing: 12, columns: 6, align: top}
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    float PreferredSize(int axis) override;
    void Arrange(int axis) override;

    /// Rearranges the cells; 0 columns fit as many as there is room for.
    void SetCells(Vec2 cellSize, Vec2 spacing, int columns);
    Vec2 CellSize() const { return _cellSize; }
    Vec2 Spacing() const { return _spacing; }
    /// As set: 0 when a row takes as many as fit.
    int Columns() const { return _columns; }

private:
    int ColumnCount() const;
    Vec2 BlockSize(int cellCount) const;

    Vec2 _cellSize{0};
    Vec2 _spacing{0};
    int _columns = 0;
};

}  // namespace duskar

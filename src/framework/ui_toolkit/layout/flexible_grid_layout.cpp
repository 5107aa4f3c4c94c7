/*
 * Works in two steps for each axis: it settles the number of rows and columns, then sizes the
 * cells and places the children along that axis. The counts are worked out anew on every call, so
 * a change in the children shows at the next layout.
 */
#include "framework/ui_toolkit/layout/flexible_grid_layout.h"

#include "platform/assets/fields.h"

namespace duskar::Varnis {

void FlexibleGridLayout::Describe(Fields<FlexibleGridLayout>& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("fitType", &FlexibleGridLayout::fitType);
    fields.Optional("rows", &FlexibleGridLayout::rows);
    fields.Optional("columns", &FlexibleGridLayout::columns);
    fields.Optional("cellSize", &FlexibleGridLayout::cellSize);
    fields.Optional("spacing", &FlexibleGridLayout::spacing);
    fields.Optional("fitX", &FlexibleGridLayout::fitX);
    fields.Optional("fitY", &FlexibleGridLayout::fitY);
}

void FlexibleGridLayout::CountRowsAndColumns() {
    // An empty grid counts as one child, so that the divisions below never give zero rows or
    // columns.
    const int count = std::max(static_cast<int>(GetObject().Children().size()), 1);
    if (fitType != FitType::FixedRows && fitType != FitType::FixedColumns) {
        fitX = fitY = true;
        // Five children give 3 by 3, as the root of 5 is about 2.24.
        rows = columns = static_cast<int>(std::ceil(std::sqrt(count)));
    }
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    // Division rounded up: ten children in 4 columns need (10 + 3) / 4 = 3 rows.
    if (fitType == FitType::Width || fitType == FitType::FixedColumns) rows = (count + columns - 1) / columns;
    if (fitType == FitType::Height || fitType == FitType::FixedRows) columns = (count + rows - 1) / rows;
}

void FlexibleGridLayout::Arrange(int axis) {
    CountRowsAndColumns();
    const bool across = axis == X_AXIS;
    // An axis that is not fitted keeps the `cellSize` it was given.
    if (across ? fitX : fitY) {
        cellSize[axis] = (InnerSize(axis) - 2 * spacing[axis]) / static_cast<float>(across ? columns : rows);
    }

    const float start = across ? Padding().left : Padding().top;
    int index = 0;
    for (RectTransform* child : LayoutChildren()) {
        // Fills row by row: with 4 columns, index 5 is in column 1 of row 1.
        const auto place = static_cast<float>(across ? index % columns : index / columns);
        SetChildAlongAxis(*child, axis, start + (cellSize[axis] + spacing[axis]) * place, cellSize[axis]);
        ++index;
    }
}

}  // namespace duskar::Varnis

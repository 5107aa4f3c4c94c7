#pragma once

#include "platform/ui/layout/layout.h"

namespace duskar::Varnis {

/// A grid whose rows and columns follow the number of its children, hidden ones included, and whose cells can share
/// the room there is.
///
///     FlexibleGridLayout: {fitType: FixedColumns, columns: 4, spacing: 12, fitX: true, cellSize: [0, 120]}
class FlexibleGridLayout : public LayoutGroup {
public:
    /// The first three make a grid as near square as can be, and fit its cells both ways.
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns };

    static void Describe(Fields<FlexibleGridLayout>& fields);

    void Arrange(int axis) override;

    FitType fitType = FitType::Uniform;
    /// Fewer than one count as one.
    int rows = 0;
    int columns = 0;
    Vec2 cellSize{0};
    Vec2 spacing{0};
    bool fitX = false;
    bool fitY = false;

private:
    void CountRowsAndColumns();
};

}  // namespace duskar::Varnis

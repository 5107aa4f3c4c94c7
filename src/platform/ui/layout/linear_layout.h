#pragma once

#include "platform/ui/layout/layout.h"

namespace duskar {

/// Lines its children up. A child keeps the `width` or `height` that its `RectTransform` gives it. One without takes
/// the size of its content along the line, shrinking if room is short, and fills the layout across the line.
///
///     VerticalLayout: {padding: 30, spacing: 12, align: top}
///     HorizontalLayout: {spacing: 24, expand: true}     # those without a size share the line equally
///     HorizontalLayout: {stretch: false}                # across the line too, they take their content's size
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayout>& fields);

    float PreferredSize(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int lineAxis) : _lineAxis(lineAxis) {}

private:
    void ArrangeAlong(const std::vector<RectTransform*>& children);
    void ArrangeAcross(const std::vector<RectTransform*>& children, int axis);

    int _lineAxis;
    float _spacing = 0;
    bool _expand = false;
    bool _stretch = true;
};

/// A row, from left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(X_AXIS) {}
};

/// A column, from top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Y_AXIS) {}
};

}  // namespace duskar

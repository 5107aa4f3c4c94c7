#pragma once

#include <optional>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace duskar {

/// A component whose content asks for a size: a text, an image, a group of children.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    /// A height is asked for once the widths are settled.
    virtual float PreferredSize(int axis) = 0;
};

/// Base of what sizes or places rectangles. It runs after the `LateUpdate`s of a frame in which something that it
/// depends on changed, or at once by `UI::UpdateLayout`: parents before children, and all widths before any height.
class LayoutController : public UIComponent {
public:
    void OnEnable() override { MarkLayoutDirty(); }

    virtual void Arrange(int axis) = 0;
};

/// Base of the layouts that place their object's active children. It gives them the fields `padding` and `align`.
class LayoutGroup : public LayoutController, public ILayoutContent {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    void OnDisable() override;

    float PreferredSize(int axis) override { return _padding.Total()[axis]; }
    const Margins& Padding() const { return _padding; }

protected:
    /// The active children that do not ask to be ignored.
    std::vector<RectTransform*> LayoutChildren() const;
    /// `start` counts from this rectangle's left or top edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float start, float size);

    /// The size inside the padding.
    float InnerSize(int axis) const;
    /// Where content of that size starts, by padding and alignment.
    float AlignedStart(int axis, float size) const;

private:
    Margins _padding;
    Alignment _alignment;
};

/// Tells the layout group above it more about its object.
///
///     LayoutElement: {flexible: 1}        # takes this share of the room left over in a row or column
///     LayoutElement: {minSize: [0, 80]}
///     LayoutElement: {ignore: true}       # keeps its own anchors, as a window's close button does
class LayoutElement : public UIComponent {
public:
    static void Describe(Fields<LayoutElement>& fields);

    float flexible = 0;
    Vec2 minSize{0};
    bool ignore = false;
};

/// Sizes its rectangle to its content: a window to its rows, a list to its items, a label to its text. The rectangle
/// grows away from its pivot.
///
///     ContentSizeFitter: {horizontal: true, vertical: true}
class ContentSizeFitter : public LayoutController {
public:
    static void Describe(Fields<ContentSizeFitter>& fields);

    bool Fits(int axis) const { return IsEnabled() && (axis == X_AXIS ? _horizontal : _vertical); }
    void Arrange(int axis) override;

private:
    bool _horizontal = false;
    bool _vertical = false;
};

/// What a child asks of a layout along one axis.
struct LayoutRequest {
    static LayoutRequest Of(const RectTransform& rect, int axis);

    /// Its own size if it has one, and otherwise its content's.
    float size = 0;
    float minSize = 0;
    float flexible = 0;
    /// It has a size of its own, or fits its content, so a layout leaves that as it is.
    bool isFixed = false;
};

}  // namespace duskar

#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/placement.h"

namespace duskar {

/// The rectangle of a UI object, hung on its parent's. Units are those of a 1920x1080 screen, y up.
///
/// An object under a canvas that says nothing fills its parent, so most need no `RectTransform` in data:
///
///     RectTransform: {size: [600, 400]}                                  # centred
///     RectTransform: {anchor: top-left, margin: 24, size: [420, 150]}    # 24 in from that corner
///     RectTransform: {anchor: top, position: [0, -90], size: [500, 80]}
///     RectTransform: {anchor: stretch-bottom, height: 120, margin: 30}   # a band along the bottom
///     RectTransform: {margin: [30, 100, 30, 30]}                         # the parent less these margins
///
/// `margin` shrinks the parent before anchoring. `pivot`, the point that the object is placed by and scales round,
/// follows the anchor unless given. Where the anchors stretch, `size` is added to their span; without `anchor`, they
/// stretch only in a direction that has no size.
///
/// The object's position is that of the pivot and may be written directly; on a `Canvas`, `Object::Position` is in
/// screen pixels. Inside a layout group, the anchored position is an offset from the place that the group gives.
class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(Object& object);

    void OnEnable() override { Refresh(); }

    /// Round the pivot, in the object's own space.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    /// Sets the size delta that gives this size.
    void SetSize(Vec2 size);
    void SetSizeAlong(int axis, float size);

    /// The size less the span of the anchors: for anchors at one point, just the size.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    void SetMargins(const Margins& margins);

    /// On a `Canvas`: the pixels that the rectangle covers.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return GetObject().WorldTransform().Inverse().Point(screenPoint); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// A place given by a layout group: from the parent's left or top edge.
    struct Slot {
        float start = 0;
        float size = 0;

        bool operator==(const Slot&) const = default;
    };
    /// Overrides the anchors and the size along an axis, or gives them back.
    void SetSlot(int axis, std::optional<Slot> slot);

    /// Asks the layouts at and above this rectangle to run again before the frame is drawn.
    void MarkLayoutDirty();

private:
    friend class CanvasTree;

    void AuthorAnchors(const Anchors& anchors);
    void AuthorPivot(Vec2 pivot);
    void AuthorSize(Vec2 size);
    void AuthorWidth(float width) { AuthorSize({width, _sizeDelta.y}); }
    void AuthorHeight(float height) { AuthorSize({_sizeDelta.x, height}); }

    /// Works out the rectangle and the object's position anew, and those of the children if they depend on it.
    void Refresh();
    static void RefreshChildren(const Object& object);
    RectTransform* ParentRect() const;

    Anchors _anchors;
    Margins _margins;
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    Vec2 _anchoredPosition{0};
    std::array<std::optional<Slot>, 2> _slots;
    bool _hasOwnAnchors = false;
    bool _hasOwnPivot = false;

    Rect _rect;
    /// The local position at an anchored position of zero.
    Vec2 _anchorPoint{0};
    /// The local position last written here. Any other was written from outside.
    Vec2 _appliedPosition{0};
    Ref<Object> _parent;
    bool _layoutDirty = true;
};

/// Base of the components that live on a UI rectangle.
class UIComponent : public Component {
public:
    RectTransform& GetRectTransform() const;

protected:
    /// For setters, which also run while the object is being built.
    void MarkLayoutDirty() const;

private:
    mutable Ref<RectTransform> _rectTransform;
};

}  // namespace duskar

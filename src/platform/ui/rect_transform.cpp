/*
 * Turns anchors, margins, pivot and size delta into a rectangle round the pivot and a local
 * position for the object. The setters store their input and end in Refresh, which reads the
 * nearest rectangle above, writes both results and goes on to the children only if the rectangle
 * changed. Outside code may write the local position too, so the last value applied here is
 * remembered and a different one is read as a new anchored position. A slot overrides anchors,
 * margins and size delta along its axis.
 */
#include "platform/ui/rect_transform.h"

#include "platform/assets/fields.h"
#include "platform/render/batcher.h"

namespace duskar {

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Optional("anchor", &RectTransform::AuthorAnchors);
    fields.Optional("pivot", &RectTransform::AuthorPivot);
    fields.Optional("position", &RectTransform::SetAnchoredPosition);
    fields.Optional("size", &RectTransform::AuthorSize);
    fields.Optional("width", &RectTransform::AuthorWidth);
    fields.Optional("height", &RectTransform::AuthorHeight);
    fields.Optional("margin", &RectTransform::SetMargins);
}

RectTransform& RectTransform::Of(Object& object) { return *object.GetOrAddComponent<RectTransform>(); }

void RectTransform::AuthorAnchors(const Anchors& anchors) {
    // With the flag, the pivot and the anchors may be given in either order: an earlier pivot is
    // kept here, a later one overwrites this. Anchors from 0 to 1 give a pivot of 0.5.
    if (!_hasOwnPivot) _pivot = (anchors.min + anchors.max) / 2.0f;
    _hasOwnAnchors = true;
    SetAnchors(anchors);
}

void RectTransform::AuthorPivot(Vec2 pivot) {
    _hasOwnPivot = true;
    SetPivot(pivot);
}

void RectTransform::AuthorSize(Vec2 size) {
    for (const int axis : {X_AXIS, Y_AXIS}) {
        // Each axis is judged alone: a size of [600, 0] moves the x anchors to the middle and
        // leaves those of y. Anchors given later replace both.
        if (!_hasOwnAnchors && size[axis] != 0) _anchors.min[axis] = _anchors.max[axis] = 0.5f;
    }
    SetSizeDelta(size);
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeAlong(X_AXIS, size.x);
    SetSizeAlong(Y_AXIS, size.y);
}

void RectTransform::SetSizeAlong(int axis, float size) {
    const RectTransform* parent = _slots[axis] ? nullptr : ParentRect();
    // The reverse of the sum in Refresh: in an area 1000 wide with anchors at 0 and 1, a size of
    // 900 needs a delta of -100.
    const Vec2 span = parent ? _margins.Inside(parent->_rect).Size() * (_anchors.max - _anchors.min) : Vec2(0);
    Vec2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = size - span[axis];
    if (sizeDelta != _sizeDelta) SetSizeDelta(sizeDelta);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
    MarkLayoutDirty();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position = GetObject().LocalPosition();
    return position == _appliedPosition ? _anchoredPosition : position - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    // Marks the present local position as already applied. Otherwise Refresh would take an earlier
    // write from outside for the anchored position and lose this one.
    _appliedPosition = GetObject().LocalPosition();
    Refresh();
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    _anchors = anchors;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetMargins(const Margins& margins) {
    _margins = margins;
    Refresh();
}

void RectTransform::SetSlot(int axis, std::optional<Slot> slot) {
    if (_slots[axis] == slot) return;
    _slots[axis] = slot;
    Refresh();
}

Rect RectTransform::ScreenRect() const { return TransformedBounds(GetObject().WorldTransform(), _rect); }

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    constexpr float FLAT = 1e-8f;
    // A transform scaled to nothing has no inverse, so the determinant is tested before
    // ScreenToLocal asks for one.
    return std::abs(GetObject().WorldTransform().Determinant()) > FLAT && _rect.Contains(ScreenToLocal(screenPoint));
}

void RectTransform::MarkLayoutDirty() {
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) rect->_layoutDirty = true;
}

RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().RawParent();
    return parent ? parent->GetComponentInParent<RectTransform>().Get() : nullptr;
}

void RectTransform::Refresh() {
    Object& object = GetObject();
    const bool hasNewParent = _parent && _parent != object.RawParent();
    _parent = object.Parent();
    if (hasNewParent) _slots = {};

    const RectTransform* parentRect = ParentRect();
    const Rect parent = parentRect ? parentRect->_rect : Rect();
    const Rect area = parentRect ? _margins.Inside(parent) : parent;
    const Vec2 span = area.Size() * (_anchors.max - _anchors.min);
    Vec2 size = span + _sizeDelta;
    Vec2 anchorPoint = area.min + area.Size() * _anchors.min + span * _pivot;
    // Slots are measured from the parent's own edges, not from `area`, so margins do not shift
    // them.
    if (const auto& slot = _slots[X_AXIS]) {
        size.x = slot->size;
        anchorPoint.x = parent.min.x + slot->start + size.x * _pivot.x;
    }
    if (const auto& slot = _slots[Y_AXIS]) {
        size.y = slot->size;
        // With the parent's top at 100, a start of 10, a size of 40 and a pivot of 0.5, the pivot
        // lands at 70 and the rectangle reaches from 50 to 90.
        anchorPoint.y = parent.max.y - slot->start - size.y * (1 - _pivot.y);
    }

    // A position written by a change of parent is meant in the new parent.
    if (hasNewParent) _anchorPoint = anchorPoint;
    // Has to run before the next two lines, as it compares with the old values: with an old anchor
    // point of 100, an outside write of 130 becomes an anchored position of 30.
    _anchoredPosition = AnchoredPosition();
    _anchorPoint = anchorPoint;
    _appliedPosition = anchorPoint + _anchoredPosition;
    if (Vec2(object.LocalPosition()) != _appliedPosition) object.SetLocalPosition(_appliedPosition);

    size = glm::max(size, 0.0f);
    const Rect rect{-size * _pivot, size * (1.0f - _pivot)};
    // Children depend on this rectangle and not on where the object stands, so a mere move ends
    // here.
    if (rect == _rect) return;
    _rect = rect;
    _layoutDirty = true;
    RefreshChildren(object);
}

// Passes through objects without a rectangle, since rectangles further down still hang on this
// one.
void RectTransform::RefreshChildren(const Object& object) {
    for (const Ref<Object>& child : object.Children()) {
        if (const auto rect = child->GetComponent<RectTransform>()) {
            rect->Refresh();
        } else {
            RefreshChildren(*child);
        }
    }
}

RectTransform& UIComponent::GetRectTransform() const {
    if (!_rectTransform) _rectTransform = &RectTransform::Of(GetObject());
    return *_rectTransform;
}

void UIComponent::MarkLayoutDirty() const {
    if (GetObject().IsActive()) GetRectTransform().MarkLayoutDirty();
}

}  // namespace duskar

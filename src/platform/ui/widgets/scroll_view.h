#pragma once

#include "platform/ui/events/pointer_event.h"
#include "platform/ui/rect_transform.h"

namespace duskar {

class Scrollbar;

/// Moves `content` about inside that object's parent: by the wheel, by dragging, by its bars, and to keep the selected
/// control in sight. It runs on real time. Content that fits stays at the top left, and its bars hide.
///
///     components: {ScrollView: {content: ./Rows, verticalScrollbar: Bar}, RectMask: {}}
///     children:
///       - name: Rows
///         components:
///           RectTransform: {anchor: stretch-top}
///           VerticalLayout: {spacing: 12}
///           ContentSizeFitter: {vertical: true}
///
/// Other fields: `vertical` (true), `horizontal` (false) and `horizontalScrollbar`. For a view that only its bars move,
/// and that lets the pointer through, put `CanvasGroup: {takesPointer: false}` on it and the bars beside it.
class ScrollView : public UIComponent, public IPointerHandler, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform& Content() const { return RectTransform::Of(*_content); }
    /// What is in view, from (0, 0) for the content's bottom left to (1, 1) for its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls just far enough to show an object of the content.
    void ScrollTo(Object& item);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    RectTransform& Viewport() const { return RectTransform::Of(*_content->Parent()); }
    /// In the viewport's space.
    Rect ContentRect() const;
    /// Stops at the edges, and returns how far the content really went.
    Vec2 MoveContent(Vec2 offset);
    Vec2 OffsetToShow(Object& item) const;
    void FollowSelection();
    void ShowOnBars();

    Ref<Object> _content;
    bool _horizontal = false;
    bool _vertical = true;
    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;

    bool _isDragged = false;
    Vec2 _draggedThisFrame{0};
    /// The way that the content has still to glide, after a flick, a turn of the wheel or a new selection.
    Vec2 _glide{0};
    float _glideRate = 0;
    Vec2 _dragVelocity{0};
    Ref<Object> _followed;
};

}  // namespace duskar

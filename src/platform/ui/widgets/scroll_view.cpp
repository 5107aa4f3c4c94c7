/*
 * Moves the content by two routes, both through `MoveContent`, which holds it to the edges. Drags
 * and the bars move it at once; the wheel, a flick and `ScrollTo` just set `_glide`, the distance
 * still to go, and `LateUpdate` spends a share of it each frame. `LateUpdate` also measures the
 * drag's speed for the flick, and finally copies the position to the bars without raising their
 * events.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/assets/fields.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/slider.h"

namespace duskar {
namespace {

constexpr float UNITS_PER_NOTCH = 120;
/// Room left round a control that is scrolled into view.
constexpr float FOLLOW_MARGIN = 24;
constexpr float LEAST_MOVE = 0.01f;

// Per second: how quickly a glide dies away, and how quickly the measured speed follows the finger.
constexpr float FLICK_RATE = 4;
constexpr float STEP_RATE = 20;
constexpr float VELOCITY_RATE = 25;

// The share of a remaining distance to cover this frame. The exponential makes the result
// independent of the frame rate: at rate 20 a frame of 1/60 s covers about 0.28, and two frames of
// half that length cover the same.
float Approach(float rate) { return 1 - std::exp(-rate * Time::RealDelta()); }

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Required("content", &ScrollView::_content);
    fields.Optional("horizontal", &ScrollView::_horizontal);
    fields.Optional("vertical", &ScrollView::_vertical);
    fields.Optional("horizontalScrollbar", &ScrollView::_horizontalScrollbar);
    fields.Optional("verticalScrollbar", &ScrollView::_verticalScrollbar);
}

void ScrollView::OnCreate() {
    if (_horizontalScrollbar) {
        _horizontalScrollbar->OnValueChanged.Subscribe(this, [this](float value) {
            SetNormalizedPosition({value, NormalizedPosition().y});
        });
    }
    if (_verticalScrollbar) {
        _verticalScrollbar->OnValueChanged.Subscribe(this, [this](float value) {
            SetNormalizedPosition({NormalizedPosition().x, value});
        });
    }
}

void ScrollView::OnDisable() {
    _isDragged = false;
    _glide = Vec2(0);
    _followed = nullptr;
}

void ScrollView::LateUpdate() {
    FollowSelection();
    // The frame time is a divisor, so a frame of zero length is left out. A finger that rests adds
    // no distance, which pulls the speed towards zero, so a drag that ends after a pause hardly
    // flicks.
    if (_isDragged && Time::RealDelta() > 0) {
        const Vec2 velocity = std::exchange(_draggedThisFrame, Vec2(0)) / Time::RealDelta();
        _dragVelocity = Lerp(_dragVelocity, velocity, Approach(VELOCITY_RATE));
    }

    // Even a step of nothing brings back content that has shrunk or been moved.
    const Vec2 step = _glide * Approach(_glideRate);
    const Vec2 moved = MoveContent(step);
    // An axis that did not move has reached its edge or has less than `LEAST_MOVE` to go, so its
    // glide ends there. Otherwise a glide of 120 with a step of 34 has 86 left.
    for (const int axis : {X_AXIS, Y_AXIS}) _glide[axis] = moved[axis] == 0 ? 0 : _glide[axis] - step[axis];
    ShowOnBars();
}

Rect ScrollView::ContentRect() const {
    const Vec2 position = _content->LocalPosition();
    const Rect& rect = Content().LocalRect();
    return {position + rect.min, position + rect.max};
}

Vec2 ScrollView::MoveContent(Vec2 offset) {
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentRect();
    // The edge applied last wins when the content is the smaller: the left one and the top one.
    offset.x = std::min(std::max(offset.x, view.max.x - content.max.x), view.min.x - content.min.x);
    // For a view from 0 to 400 and content from -600 to 400, the offset is held between 0 and 600:
    // -50 becomes 0 and 700 becomes 600.
    offset.y = std::max(std::min(offset.y, view.min.y - content.min.y), view.max.y - content.max.y);
    if (!_horizontal || std::abs(offset.x) < LEAST_MOVE) offset.x = 0;
    if (!_vertical || std::abs(offset.y) < LEAST_MOVE) offset.y = 0;
    if (offset != Vec2(0)) Content().SetAnchoredPosition(Content().AnchoredPosition() + offset);
    return offset;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentRect();
    const Vec2 hidden = content.Size() - view.Size();
    Vec2 position(0, 1);
    for (const int axis : {X_AXIS, Y_AXIS}) {
        // With 600 units hidden, a content bottom at -600 gives 1, the top, and one at 0 gives 0.
        // An axis with nothing hidden keeps the default, left or top, and avoids a division by
        // zero.
        if (hidden[axis] > LEAST_MOVE) position[axis] = Clamp01((view.min - content.min)[axis] / hidden[axis]);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The position is a share of the hidden size, so the sizes must be current, for instance after
    // rows were added.
    UI::UpdateLayout();
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentRect();
    _glide = Vec2(0);
    // The inverse of `NormalizedPosition`: with 600 hidden, 0.5 puts the content's bottom at -300,
    // an offset of 300 from the top position.
    MoveContent(view.min - position * (content.Size() - view.Size()) - content.min);
    ShowOnBars();
}

void ScrollView::ScrollTo(Object& item) {
    UI::UpdateLayout();
    _glide = OffsetToShow(item);
    _glideRate = STEP_RATE;
}

Vec2 ScrollView::OffsetToShow(Object& item) const {
    // Local positions, since the window may still be growing from a scale of nothing.
    Vec2 position(0);
    // The content's own position is included and its parent's is not, which gives the viewport's
    // space. The item must therefore be under the content.
    for (const Object* object = &item; object && object != _content->RawParent(); object = object->RawParent()) {
        position += Vec2(object->LocalPosition());
    }
    const Rect view = Viewport().LocalRect();
    const Rect& rect = RectTransform::Of(item).LocalRect();
    // For a view starting at 0, an item whose bottom is at -30 is 54 past the edge with the
    // margin, so the content must rise by 54.
    const Vec2 pastLowEdge = glm::max(view.min - (position + rect.min - FOLLOW_MARGIN), 0.0f);
    const Vec2 pastHighEdge = glm::max(position + rect.max + FOLLOW_MARGIN - view.max, 0.0f);
    return pastLowEdge - pastHighEdge;
}

void ScrollView::FollowSelection() {
    const Ref<Object> selected = UI::Selected();
    // Recorded before the tests below, so a control selected with the pointer is not scrolled to
    // after the release either.
    if (std::exchange(_followed, selected) == selected) return;
    // What the pointer selects must stay under it until the click is over.
    if (selected && selected->IsUnder(*_content) && !Input::PointerButton().held) ScrollTo(*selected);
}

void ScrollView::ShowOnBars() {
    const Vec2 shown = Viewport().Size() / glm::max(Content().Size(), 1.0f);
    const Vec2 position = NormalizedPosition();
    for (const int axis : {X_AXIS, Y_AXIS}) {
        if (const Ref<Scrollbar>& bar = axis == X_AXIS ? _horizontalScrollbar : _verticalScrollbar) {
            // Content that fits has nothing to scroll, and no bar.
            bar->GetObject().SetActive(shown[axis] < 1);
            bar->SetShownFraction(shown[axis]);
            // Raising the event would call `SetNormalizedPosition`, which ends the glide.
            bar->SetValueWithoutNotify(position[axis]);
        }
    }
}

void ScrollView::OnPointerDown(const PointerEvent&) { _glide = Vec2(0); }

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragged = true;
    _glide = _dragVelocity = _draggedThisFrame = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Adds up what the content really moved, since a frame may bring several events. Pulling
    // against an edge thus builds no speed for a flick.
    _draggedThisFrame += MoveContent(Viewport().GetObject().WorldTransform().Inverse().Vector(event.delta));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragged = false;
    // A glide starts at its distance times its rate, so this division lets the content leave the
    // finger at the finger's speed: 800 units per second glide 200 units.
    _glide = _dragVelocity / FLICK_RATE;
    _glideRate = FLICK_RATE;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A view that scrolls only sideways turns the vertical wheel into horizontal movement.
    const Vec2 notches = _vertical ? -event.scroll : Vec2(event.scroll.y - event.scroll.x, 0);
    _glide += notches * UNITS_PER_NOTCH;
    _glideRate = STEP_RATE;
}

}  // namespace duskar

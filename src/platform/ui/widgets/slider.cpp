/*
 * Turns pointer positions and direction keys into a value, and the value into anchors for the fill
 * and the handle. Changes by the player go through `SetValue`, which clamps, redraws and raises
 * the event. `FractionAt` and `ShowValue` are inverses that both allow for `_handleSpan`, the
 * share of the way that the handle covers, and so must change together.
 */
#include "platform/ui/widgets/slider.h"

#include "platform/assets/fields.h"
#include "platform/ui/image.h"

namespace duskar {
namespace {

constexpr float SHORTEST_SCROLL_HANDLE = 0.1f;

void SetAnchorsAlong(Object& object, int axis, float min, float max) {
    RectTransform& rect = RectTransform::Of(object);
    Anchors anchors = rect.GetAnchors();
    anchors.min[axis] = min;
    anchors.max[axis] = max;
    rect.SetAnchors(anchors);
}

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
    Selectable::Describe(fields);
    fields.Optional("fill", &Slider::_fill);
    fields.Optional("handle", &Slider::_handle);
    fields.Optional("minValue", &Slider::_minValue);
    fields.Optional("maxValue", &Slider::_maxValue);
    fields.Optional("value", &Slider::_value);
    fields.Optional("step", &Slider::_step);
    fields.Optional("vertical", &Slider::_vertical);
    fields.Optional("onValueChanged", &Slider::OnValueChanged);
}

void Slider::OnCreate() {
    if (_handle) SetDefaultTargetImage(_handle->GetComponent<Image>());
    // Needed because `SetValueWithoutNotify` redraws only on a change, and the fields are filled
    // in directly.
    ShowValue();
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares clamped values, so pushing on at either end raises nothing.
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    value = std::max(_minValue, std::min(value, _maxValue));
    if (std::exchange(_value, value) != value) ShowValue();
}

void Slider::SetHandleSpan(float span) {
    if (std::exchange(_handleSpan, span) != span) ShowValue();
}

float Slider::Fraction() const {
    return _maxValue > _minValue ? Clamp01((_value - _minValue) / (_maxValue - _minValue)) : 0;
}

float Slider::FractionAt(Vec2 screenPoint) const {
    const RectTransform& way = _handle ? RectTransform::Of(*_handle->Parent()) : GetRectTransform();
    const float length = way.Size()[Axis()];
    // A handle that fills the way has nowhere to go, and the division below would be by zero. The
    // present fraction leaves the value as it is.
    if (length <= 0 || _handleSpan >= 1) return Fraction();
    const float along = (way.ScreenToLocal(screenPoint) - way.LocalRect().min)[Axis()] / length;
    // On a way of 200 with a span of 0.2, a point at 60 is 0.3 along and gives 0.25; `ShowValue`
    // then puts the handle from 0.2 to 0.4, centred on the point. The result may leave 0 to 1, and
    // the setter clamps it.
    return (along - _handleSpan / 2) / (1 - _handleSpan);
}

void Slider::ShowValue() {
    const float start = Fraction() * (1 - _handleSpan);
    if (_fill) SetAnchorsAlong(*_fill, Axis(), 0, Fraction());
    if (_handle) SetAnchorsAlong(*_handle, Axis(), start, start + _handleSpan);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool isOnHandle = _handle && RectTransform::Of(*_handle).ContainsScreenPoint(event.position);
    // Keeps the handle from jumping to centre itself on the pointer when it is grabbed off centre.
    // A press elsewhere on the slider does jump there.
    _grabOffset = isOnHandle ? Fraction() - FractionAt(event.position) : 0;
    if (!isOnHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(Lerp(_minValue, _maxValue, FractionAt(event.position) + _grabOffset));
}

void Slider::OnMove(MoveDirection direction) {
    const float push = ToVector(direction)[Axis()];
    if (push != 0 && IsInteractable()) {
        // The step is a share of the range: 0.1 on a range of 0 to 50 moves by 5. Moves across the
        // axis go on to the neighbours.
        SetValue(_value + push * _step * (_maxValue - _minValue));
    } else {
        Selectable::OnMove(direction);
    }
}

// With only 0.02 of the content in view the handle still covers 0.1, enough to grab.
void Scrollbar::SetShownFraction(float fraction) { SetHandleSpan(std::clamp(fraction, SHORTEST_SCROLL_HANDLE, 1.0f)); }

}  // namespace duskar

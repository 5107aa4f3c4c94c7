#pragma once

#include "platform/ui/widgets/selectable.h"

namespace duskar {

/// A value set by dragging, or by pushing along it while it is selected. `fill` and `handle` are objects whose anchors
/// it moves across their parents; the handle shows its state.
///
///     components: {Slider: {fill: Fill, handle: Handle, value: 1, onValueChanged: "Options:SetVolume"}}
///     children:
///       - name: Track
///         components: {RectTransform: {height: 24, margin: [21, 0]}, Image: {sprite: ui/slider_track}}
///         children:
///           - {name: Fill, components: {Image: {sprite: ui/slider_fill}}}
///           - {name: Handle, components: {RectTransform: {size: [42, 60]}, Image: {sprite: ui/slider_handle}}}
///
/// Other fields: `minValue`, `maxValue`, `vertical` (the maximum is at the top), and `step`, the fraction of the range
/// that one push moves.
class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    void OnCreate() override;

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    float Value() const { return _value; }
    /// Clamps the value, and raises `OnValueChanged` if it is a new one.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;

    Event<float> OnValueChanged;

protected:
    /// The fraction of its way that the handle's anchors span.
    void SetHandleSpan(float span);

private:
    int Axis() const { return _vertical ? Y_AXIS : X_AXIS; }
    float Fraction() const;
    /// Where a screen point lies along the handle's way, with 0 and 1 at the ends.
    float FractionAt(Vec2 screenPoint) const;
    void ShowValue();

    Ref<Object> _fill;
    Ref<Object> _handle;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    float _step = 0.1f;
    bool _vertical = false;
    float _handleSpan = 0;
    /// From the pointer to the value, as a fraction, so that a handle taken off centre does not jump.
    float _grabOffset = 0;
};

/// A slider from 0 to 1 whose handle is as long as the part of a `ScrollView` that shows.
///
///     components: {Image: {sprite: ui/scroll_track}, Scrollbar: {handle: ./Handle, vertical: true}}
///     children: [{name: Handle, components: {Image: {sprite: ui/scroll_handle}}}]
class Scrollbar : public Slider {
public:
    Scrollbar() { SetNavigation(NavigationMode::None); }

    void SetShownFraction(float fraction);
};

}  // namespace duskar

/*
 * Follows a single finger from press to release and turns its offset from the background's centre
 * into a direction. The press records the finger and the rest position, `OnDrag` does the
 * measuring, and `Release` undoes both moves.
 */
#include "platform/ui/widgets/on_screen_joystick.h"

#include "platform/assets/fields.h"

namespace duskar {

void OnScreenJoystick::Describe(Fields<OnScreenJoystick>& fields) {
    fields.Required("background", &OnScreenJoystick::_background);
    fields.Required("handle", &OnScreenJoystick::_handle);
    fields.Optional("floating", &OnScreenJoystick::_floating);
    fields.Optional("deadZone", &OnScreenJoystick::_deadZone);
}

void OnScreenJoystick::Release() {
    // Without a finger no rest position has been recorded, so moving the background would misplace
    // it.
    if (!std::exchange(_finger, std::nullopt)) return;
    _direction = Vec2(0);
    _background->SetAnchoredPosition(_restPosition);
    _handle->SetAnchoredPosition(Vec2(0));
}

void OnScreenJoystick::OnPointerDown(const PointerEvent& event) {
    if (_finger) return;
    _finger = event.pointer;
    _restPosition = _background->AnchoredPosition();
    if (_floating) _background->GetObject().Translate(event.position - _background->ScreenRect().Center());
    OnDrag(event);
}

void OnScreenJoystick::OnDrag(const PointerEvent& event) {
    if (_finger != event.pointer) return;
    const float radius = std::max(_background->Size().x / 2, 1.0f);
    Vec2 push = (_background->ScreenToLocal(event.position) - _background->LocalRect().Center()) / radius;
    if (Length(push) > 1) push = Normalized(push);
    _handle->SetAnchoredPosition(push * radius);
    // With a radius of 100, a finger 150 to the right gives (1, 0); one 10 to the right moves the
    // handle but steers nothing, as 0.1 is inside a dead zone of 0.15.
    _direction = Length(push) > _deadZone ? push : Vec2(0);
}

void OnScreenJoystick::OnPointerUp(const PointerEvent& event) {
    if (_finger == event.pointer) Release();
}

}  // namespace duskar

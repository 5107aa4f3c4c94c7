#pragma once

#include <optional>

#include "platform/ui/events/pointer_event.h"
#include "platform/ui/rect_transform.h"

namespace duskar {

/// A stick for a thumb. Its own rectangle is the area that can be touched; `background` is a child of it, and `handle`
/// a centred child of that. Unless `floating` is false, the stick comes to where the finger lands.
///
///     OnScreenJoystick: {background: ./Base, handle: ./Base/Knob, deadZone: 0.15}
class OnScreenJoystick : public UIComponent, public IPointerHandler, public IDragHandler {
public:
    static void Describe(Fields<OnScreenJoystick>& fields);

    void OnDisable() override { Release(); }

    /// Up to length 1, and zero inside the dead zone.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

    /// Centres the stick. A finger that is still down steers no more.
    void Release();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;
    bool _floating = true;
    float _deadZone = 0.15f;

    std::optional<int> _finger;
    Vec2 _restPosition{0};
    Vec2 _direction{0};
};

}  // namespace duskar

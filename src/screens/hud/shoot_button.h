#pragma once

#include "platform/ui/events/pointer_event.h"
#include "platform/ui/rect_transform.h"

namespace duskar {

/// The touch control that holds the trigger for as long as a finger is on it.
class ShootButton : public UIComponent, public IPointerHandler {
public:
    Event<> OnPressed;
    Event<> OnReleased;

    void OnPointerDown(const PointerEvent&) override { OnPressed.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnReleased.Raise(); }
};

}  // namespace duskar

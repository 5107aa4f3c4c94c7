#pragma once

#include <map>

#include "platform/scene/object.h"
#include "platform/ui/events/pointer_event.h"

namespace duskar {

struct ButtonState;

/// Turns the mouse and each finger into calls on the handlers under them.
class PointerRouter {
public:
    void Update();

private:
    struct Pointer {
        PointerEvent event;
        Ref<Object> hovered;
        Ref<Object> pressed;
        Ref<Object> dragTarget;
        bool isDown = false;
        bool isDragging = false;
    };

    static void Follow(Pointer& pointer, Vec2 position, const ButtonState& button);
    static void Hover(Pointer& pointer, const Ref<Object>& target);
    static void Press(Pointer& pointer, const Ref<Object>& hit);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);
    /// Ends whatever a pointer that is gone was doing, without a click.
    static void Drop(Pointer& pointer);

    Pointer _mouse;
    std::map<int, Pointer> _fingers;
};

}  // namespace duskar

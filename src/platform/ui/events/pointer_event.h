#pragma once

#include "platform/core/math.h"

namespace duskar {

class DataNode;
struct LoadContext;

/// What the mouse, with its left button, or one finger did. Positions are screen pixels.
struct PointerEvent {
    static constexpr int MOUSE = -1;

    /// `MOUSE` or a finger's number.
    int pointer = MOUSE;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel.
    Vec2 scroll{0};

    bool IsMouse() const { return pointer == MOUSE; }
};

/// Lets an action take the event of the `PointerTrigger` that calls it. Data cannot give one, so this always fails.
void Decode(const DataNode& node, PointerEvent& out, const LoadContext& context);

/// A component that hears the pointer. While it is enabled its whole rectangle takes the pointer, drawn or not, and it
/// also hears what happens on blocking graphics under its object.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`, wherever the pointer is by then and even if the object has been hidden.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the pointer is still on the object and no drag took the press away.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A component that is dragged by a press on anything at or under its object that takes the pointer. The nearest one
/// is asked; if that is not on the pressed object itself, the drag starts after a short way and ends the press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// A component that hears the wheel over anything at or under its object that takes the pointer.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;

    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace duskar

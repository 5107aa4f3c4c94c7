#pragma once

#include <string>
#include <variant>

#include "platform/core/math.h"
#include "platform/input/controls.h"

// What the devices and the operating system report. Positions are window pixels, y up from the bottom left.
namespace duskar {

/// A key that is already held and goes down again is the keyboard's auto-repeat.
struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    MouseButton button;
    bool down;
};

struct MouseWheelEvent {
    Vec2 notches;  ///< y is positive away from the user.
};

struct TouchEvent {
    enum class Phase { Down, Move, Up };

    int finger;
    Phase phase;
    Vec2 position;
};

struct PadConnectionEvent {
    int pad;
    bool connected;
    std::string name = "Gamepad";
};

struct PadButtonEvent {
    int pad;
    PadButton button;
    bool down;
};

struct PadAxisEvent {
    int pad;
    PadAxis axis;
    float value;
};

struct FocusEvent {
    bool focused;
};

/// The application went to the background (on a desktop: was minimised), or came back.
struct PauseEvent {
    bool paused;
};

struct QuitEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent, TouchEvent,
                                PadConnectionEvent, PadButtonEvent, PadAxisEvent, FocusEvent, PauseEvent, QuitEvent>;

}  // namespace duskar

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/input/controls.h"
#include "platform/input/input_event.h"

namespace duskar {

template <class... Args>
class Event;

/// Something that can be held, as of this frame. A tap within one frame is both pressed and released, and not held.
struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

/// A finger, from the frame in which it lands to the frame in which it lifts.
struct Touch {
    int finger = 0;
    Vec2 position{0};
    ButtonState state;
};

/// One step of typing: some text, or else a key that went down or repeated.
struct Keystroke {
    std::string text;
    Key key = Key::None;
};

enum class CursorLock {
    None,
    Locked,   ///< Hidden, and the mouse position stays where it was.
    Confined  ///< Kept inside the window.
};

/// What the player is doing in this frame. Positions are window pixels, y up from the bottom left.
///
/// On the phone platform there is no mouse: its left button arrives as a finger. Every connected gamepad plays.
namespace Input {

/// A button action of data/input.yaml, such as "Attack" or "Submit". An unknown name throws.
ButtonState Action(std::string_view name);

/// An axis of data/input.yaml, such as "MovementHorizontal", in -1..1 and unsmoothed. An unknown name throws.
float Axis(std::string_view name);

/// The sprite ("glyphs/key_e") that shows how to perform an action on the device in use; empty when it has none.
std::string GlyphOf(std::string_view action);
std::string GlyphOf(std::string_view action, ControllerType device);

ButtonState Button(Key key);
ButtonState Button(MouseButton button);
ButtonState Button(PadButton button);

/// Whether there is a mouse to hover with: it has been seen, the cursor is not locked, and no finger came after it.
bool HasMouse();
Vec2 MousePosition();
Vec2 MouseWheel();

/// In the order in which they landed.
std::span<const Touch> Touches();

/// The primary pointer: the first finger if there is one, otherwise the mouse and its left button.
Vec2 PointerPosition();
ButtonState PointerButton();

/// What was typed in this frame, in order.
std::span<const Keystroke> Keystrokes();

/// While a text field is being edited, the keyboard works no action or axis, and a phone shows its own keyboard.
void SetTextEntry(bool editing);

/// The device that was used last, if any has been.
const std::optional<Controller>& LastController();
std::span<const Controller> Gamepads();

/// The first gamepad on which a button went down in this frame.
std::optional<Controller> PressedGamepad();

// Raised at the start of a frame, once all of its input is known.
Event<const Controller&>& OnLastControllerChanged();
Event<const Controller&>& OnControllerConnected();
Event<const Controller&>& OnControllerDisconnected();

CursorLock GetCursorLock();
void SetCursorLock(CursorLock lock);
bool IsCursorVisible();
void SetCursorVisible(bool visible);

/// Queues an event for the next frame, which handles it exactly like one from a real device.
void Inject(InputEvent event);

}  // namespace Input
}  // namespace duskar

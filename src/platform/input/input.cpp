/*
 * Answers the game's questions about input by forwarding them to the current InputSystem, which is
 * looked up afresh on each call. Reads give what that system has gathered for the frame, while the
 * setters and Inject store something for it to act on at its next frame step.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"

namespace duskar::Input {
namespace {

InputSystem& Current() { return System::Get<InputSystem>(); }
InputState& State() { return Current().state; }

}  // namespace

ButtonState Action(std::string_view name) { return Current().map.Action(name); }
float Axis(std::string_view name) { return Current().map.Axis(name, State()); }

std::string GlyphOf(std::string_view action) {
    // Before any input there is no last controller, so the usual device decides: keyboard prompts
    // on a desktop, and touch, which yields no glyph, on a phone. A gamepad used last wins on
    // both.
    const ControllerType usual = State().mouseIsFinger ? ControllerType::Touch : ControllerType::Keyboard;
    const ControllerType last = LastController() ? LastController()->type : usual;
    // A desktop has no touch controls, so a tap on its screen leaves the prompts as they were.
    return GlyphOf(action, last == ControllerType::Touch ? usual : last);
}

std::string GlyphOf(std::string_view action, ControllerType device) { return Current().map.GlyphOf(action, device); }

ButtonState Button(Key key) { return State().Button(key); }
ButtonState Button(MouseButton button) { return State().Button(button); }
ButtonState Button(PadButton button) { return State().Button(button); }

bool HasMouse() { return State().mouseSeen && GetCursorLock() != CursorLock::Locked; }
Vec2 MousePosition() { return State().mousePosition; }
Vec2 MouseWheel() { return State().wheel; }

// The span looks into the live vector, which the next frame changes, so it must not be kept.
std::span<const Touch> Touches() { return State().touches; }

Vec2 PointerPosition() { return Touches().empty() ? MousePosition() : Touches().front().position; }
// A lifted finger stays in the list for one frame, so its release is reported here before the
// mouse takes over again.
ButtonState PointerButton() { return Touches().empty() ? Button(MouseButton::Left) : Touches().front().state; }

std::span<const Keystroke> Keystrokes() { return State().keystrokes; }
void SetTextEntry(bool editing) { State().textEntry = editing; }

const std::optional<Controller>& LastController() { return State().lastController; }
std::span<const Controller> Gamepads() { return State().gamepads; }
std::optional<Controller> PressedGamepad() { return State().pressedGamepad; }

Event<const Controller&>& OnLastControllerChanged() { return Current().OnLastControllerChanged; }
Event<const Controller&>& OnControllerConnected() { return Current().OnControllerConnected; }
Event<const Controller&>& OnControllerDisconnected() { return Current().OnControllerDisconnected; }

CursorLock GetCursorLock() { return Current().cursorLock; }
void SetCursorLock(CursorLock lock) { Current().cursorLock = lock; }
bool IsCursorVisible() { return Current().cursorVisible; }
void SetCursorVisible(bool visible) { Current().cursorVisible = visible; }

void Inject(InputEvent event) { Current().Inject(std::move(event)); }

}  // namespace duskar::Input

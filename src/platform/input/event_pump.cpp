/*
 * Turns SDL's event queue into the engine's own input events. Poll drains the queue through
 * Translate, whose helpers append to one list, so the order of arrival is kept; what has no
 * counterpart is dropped. Positions of the mouse and of fingers are converted through Screen on
 * the way. The pump also holds the state of the cursor and switches text entry, both of which go
 * straight to SDL.
 */
#include "platform/input/event_pump.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/device/window.h"
#include "platform/render/screen.h"

namespace duskar {
namespace {

using Events = std::vector<InputEvent>;

// Counts on enumerators that follow one another without gaps, so the letter, digit and function
// key runs in Key must keep their order.
Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

Key KeyOf(SDL_Scancode code) {
    // SDL numbers the letters and then the digits 1 to 9 and 0 in one run, just as Key does.
    // SDL_SCANCODE_1 lies 26 steps after A and so becomes Digit1.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        // Both shift keys give the same Key, so the events do not tell left from right.
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        default: return Key::None;
    }
}

// Empty for further buttons, such as those on the side of a mouse, and AddMouseButton then sends
// nothing.
std::optional<MouseButton> MouseButtonOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

std::optional<PadButton> PadButtonOf(int button) {
    switch (button) {
        // SDL's A, B, X and Y stand for places here, because the constructor turns button labels
        // off.
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: return std::nullopt;
    }
}

void AddMouseButton(const SDL_MouseButtonEvent& event, Events& events) {
    const std::optional<MouseButton> button = MouseButtonOf(event.button);
    if (!button) return;
    // The click that brings the window to the front may come without any movement before it.
    if (event.state == SDL_PRESSED) events.push_back(MouseMoveEvent{Screen::FromWindowPoint({event.x, event.y})});
    events.push_back(MouseButtonEvent{*button, event.state == SDL_PRESSED});
}

void AddTouch(const SDL_TouchFingerEvent& event, TouchEvent::Phase phase, Events& events) {
    // Fingers on a laptop's touchpad already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the result fits an int and is
    // not negative.
    const int finger = event.fingerId & INT32_MAX;
    // SDL gives fingers as fractions of the window with y down. On a screen of 1280 by 720, the
    // point (0.25, 0.25) becomes (320, 540).
    events.push_back(TouchEvent{finger, phase, Vec2(event.x, 1 - event.y) * Vec2(Screen::Size())});
}

void AddPadAxis(const SDL_ControllerAxisEvent& event, Events& events) {
    // The cast below needs PadAxis to list the axes in SDL's order. The assertion compares just
    // their number, so a reordering has to be checked by hand.
    static_assert(static_cast<int>(PadAxis::Count) == SDL_CONTROLLER_AXIS_MAX, "The axes are in the same order");
    const auto axis = static_cast<PadAxis>(event.axis);
    // SDL's sticks grow downwards, and the engine's y points up: 32767 on LeftY becomes -1.
    // Triggers and the x axes keep their sign.
    const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    events.push_back(PadAxisEvent{event.which, axis, pointsDown ? -value : value});
}

// The index counts the devices present now and can shift as pads come and go. The event therefore
// carries the instance id, which the axis, button and removal events also use.
void OpenPad(int deviceIndex, Events& events) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    // No connection event is sent for a pad that cannot be opened.
    if (!pad) return Log::Warning("Cannot use a gamepad: {}", SDL_GetError());
    // SDL may know no name and return null, hence the fallback below.
    const char* name = SDL_GameControllerName(pad);
    events.push_back(PadConnectionEvent{SDL_JoystickGetDeviceInstanceID(deviceIndex), true, name ? name : "Gamepad"});
}

void ClosePad(int id, Events& events) {
    // The pointer from OpenPad is not stored; SDL finds the open pad again by its instance id. The
    // disconnection is reported even if it finds none.
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(pad);
    events.push_back(PadConnectionEvent{id, false});
}

void AddWindowEvent(const SDL_WindowEvent& event, Events& events) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return events.push_back(FocusEvent{true});
        case SDL_WINDOWEVENT_FOCUS_LOST: return events.push_back(FocusEvent{false});
        case SDL_WINDOWEVENT_MINIMIZED: return events.push_back(PauseEvent{true});
        // A minimized window can come back either way, so both end the pause. Maximizing a visible
        // window also sends this, so a resume may arrive with no pause before it.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return events.push_back(PauseEvent{false});
    }
}

// Adds no event, one, or two in the case of a mouse press. Types that are not listed fall through
// the switch and add nothing.
void Translate(const SDL_Event& event, Events& events) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and each repeat is passed on as
            // another press.
            if (const Key key = KeyOf(event.key.keysym.scancode); key != Key::None) {
                events.push_back(KeyEvent{key, event.type == SDL_KEYDOWN});
            }
            return;
        // SDL sends text only while text input is on, which SetTextEntry controls.
        case SDL_TEXTINPUT: return events.push_back(TextEvent{event.text.text});

        case SDL_MOUSEMOTION:
            return events.push_back(MouseMoveEvent{Screen::FromWindowPoint({event.motion.x, event.motion.y})});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return AddMouseButton(event.button, events);
        // The precise fields carry fractions of a notch, which smooth wheels and touchpads
        // produce.
        case SDL_MOUSEWHEEL: return events.push_back(MouseWheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});

        case SDL_FINGERDOWN: return AddTouch(event.tfinger, TouchEvent::Phase::Down, events);
        case SDL_FINGERMOTION: return AddTouch(event.tfinger, TouchEvent::Phase::Move, events);
        case SDL_FINGERUP: return AddTouch(event.tfinger, TouchEvent::Phase::Up, events);

        // Here `which` is a device index, while in the other controller events below it is an
        // instance id.
        case SDL_CONTROLLERDEVICEADDED: return OpenPad(event.cdevice.which, events);
        case SDL_CONTROLLERDEVICEREMOVED: return ClosePad(event.cdevice.which, events);
        case SDL_CONTROLLERAXISMOTION: return AddPadAxis(event.caxis, events);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButtonOf(event.cbutton.button)) {
                events.push_back(PadButtonEvent{event.cbutton.which, *button, event.cbutton.state == SDL_PRESSED});
            }
            return;

        case SDL_WINDOWEVENT: return AddWindowEvent(event.window, events);
        case SDL_APP_WILLENTERBACKGROUND: return events.push_back(PauseEvent{true});
        case SDL_APP_DIDENTERFOREGROUND: return events.push_back(PauseEvent{false});
        case SDL_QUIT: return events.push_back(QuitEvent{});
    }
}

}  // namespace

EventPump::EventPump() {
    // Fingers and the mouse stay apart, and face buttons go by their place and not by their label.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // A failure here is not fatal: keyboard, mouse and touch do not depend on this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepad will work: {}", SDL_GetError());
    // Left on, an input method would swallow the keys that move the player.
    SetTextEntry(false);
}

EventPump::~EventPump() {
    // Gives the player a free, visible cursor again. SetCursor does nothing without a current
    // window, so the pump has to go before the window does.
    SetCursor(CursorLock::None, true);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Events EventPump::Poll() {
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
    return events;
}

void EventPump::SetCursor(CursorLock lock, bool visible) {
    const Window* window = Window::Current();
    // Without a window the request is not recorded either, so the same call still takes effect
    // once there is one.
    if (!window || (lock == _lock && visible == _visible)) return;
    _lock = lock;
    _visible = visible;
    // A locked cursor is hidden and confined but never warped, since the warp would look like the player's own hand.
    SDL_SetWindowMouseGrab(window->Handle(), lock == CursorLock::None ? SDL_FALSE : SDL_TRUE);
    // Locked hides the cursor even when `visible` is true; with any other lock `visible` decides.
    SDL_ShowCursor(visible && lock != CursorLock::Locked ? SDL_ENABLE : SDL_DISABLE);
}

void EventPump::SetTextEntry(bool editing) {
    // Compares with SDL's own state instead of a stored flag, since SDL can have text input on
    // before this is first called.
    if (editing != (SDL_IsTextInputActive() == SDL_TRUE)) (editing ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace duskar

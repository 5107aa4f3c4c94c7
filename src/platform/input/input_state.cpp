/*
 * Turns raw events into the frame's picture of keys, buttons, fingers and gamepads. BeginFrame has
 * to run before a frame's events, since Apply adds edges, keystrokes and wheel turns that would
 * otherwise pile up. The raw position of each gamepad is kept in _pads, from which the merged
 * buttons are recomputed on a change and the axes are read on demand.
 */
#include "platform/input/input_state.h"

#include <algorithm>

#include "platform/core/enum.h"

namespace duskar {
namespace {

/// Real fingers have ids from 0 up.
constexpr int MOUSE_FINGER = -1;

/// How far a stick or a trigger must go to make its gamepad the device in use. Well past any drift.
constexpr float DELIBERATE_PUSH = 0.3f;

}  // namespace

void InputState::BeginFrame() {
    std::ranges::for_each(_keys, ForgetEdges);
    std::ranges::for_each(_mouseButtons, ForgetEdges);
    std::ranges::for_each(_padButtons, ForgetEdges);
    std::erase_if(touches, [](const Touch& touch) { return !touch.state.held; });
    for (Touch& touch : touches) ForgetEdges(touch.state);
    keystrokes.clear();
    wheel = Vec2(0);
    pressedGamepad.reset();
}

void InputState::Apply(const KeyEvent& event) {
    // An auto-repeat finds the key held and keeps the first decision about typing, so a key held
    // since before an edit goes on working its action until it is let go. It makes no new press,
    // but does add a keystroke.
    const int index = static_cast<int>(event.key);
    // Decided as the key goes down, so that the Enter which ends an edit does not go on to press a button.
    if (!_keys.at(index).held) _typing[index] = textEntry && event.key != Key::Back;
    SetHeld(_keys[index], event.down);
    if (!event.down) return;
    keystrokes.push_back({.key = event.key});
    // The back key belongs to the phone, and says nothing of a keyboard.
    if (event.key != Key::Back) Use(ControllerType::Keyboard);
}

void InputState::Apply(const TextEvent& event) { keystrokes.push_back({.text = event.text}); }

void InputState::Apply(const MouseMoveEvent& event) {
    if (mouseIsFinger) {
        // Kept even with no button down, because a button event has no position of its own. The
        // Move then finds no held finger and does nothing.
        mousePosition = event.position;
        return Apply(TouchEvent{MOUSE_FINGER, TouchEvent::Phase::Move, mousePosition});
    }
    if (!mouseIsLocked) mousePosition = event.position;
    Use(ControllerType::Mouse);
}

void InputState::Apply(const MouseButtonEvent& event) {
    if (mouseIsFinger) {
        const auto phase = event.down ? TouchEvent::Phase::Down : TouchEvent::Phase::Up;
        if (event.button == MouseButton::Left) Apply(TouchEvent{MOUSE_FINGER, phase, mousePosition});
        return;
    }
    SetHeld(_mouseButtons.at(static_cast<int>(event.button)), event.down);
    if (event.down) Use(ControllerType::Mouse);
}

void InputState::Apply(const MouseWheelEvent& event) {
    if (mouseIsFinger) return;
    wheel += event.notches;
    Use(ControllerType::Mouse);
}

void InputState::Apply(const TouchEvent& event) {
    // Only a held finger matches, so an id that lifts and lands again within one frame gets a
    // second entry and the first keeps its release. A Move or Up without a held finger is dropped,
    // as happens after ReleaseAll.
    const auto touch = std::ranges::find_if(
        touches, [&](const Touch& candidate) { return candidate.finger == event.finger && candidate.state.held; });
    if (touch != touches.end()) {
        touch->position = event.position;
        SetHeld(touch->state, event.phase != TouchEvent::Phase::Up);
    } else if (event.phase == TouchEvent::Phase::Down) {
        touches.push_back({event.finger, event.position, {.held = true, .pressed = true}});
        Use(ControllerType::Touch);
    }
}

void InputState::Apply(const PadConnectionEvent& event) {
    if (event.connected) {
        if (_pads.try_emplace(event.pad).second) gamepads.push_back({ControllerType::Gamepad, event.pad, event.name});
        return;
    }
    _pads.erase(event.pad);
    std::erase(gamepads, Controller{ControllerType::Gamepad, event.pad});
    UpdatePadButtons();
}

void InputState::Apply(const PadButtonEvent& event) {
    const auto pad = _pads.find(event.pad);
    if (pad == _pads.end()) return;
    pad->second.buttons.at(static_cast<int>(event.button)) = event.down;
    UpdatePadButtons();
    if (!event.down) return;
    lastController = Gamepad(event.pad);
    if (!pressedGamepad) pressedGamepad = lastController;
}

void InputState::Apply(const PadAxisEvent& event) {
    const auto pad = _pads.find(event.pad);
    if (pad == _pads.end()) return;
    pad->second.axes.at(static_cast<int>(event.axis)) = std::clamp(event.value, -1.0f, 1.0f);
    if (std::abs(AxisOn(pad->second, event.axis)) > DELIBERATE_PUSH) lastController = Gamepad(event.pad);
}

void InputState::ReleaseAll() {
    for (ButtonState& key : _keys) SetHeld(key, false);
    for (ButtonState& button : _mouseButtons) SetHeld(button, false);
    for (Touch& touch : touches) SetHeld(touch.state, false);
    for (auto& [id, pad] : _pads) pad = {};
    UpdatePadButtons();
}

float InputState::Axis(PadAxis axis) const {
    float furthest = 0;
    for (const auto& [id, pad] : _pads) {
        const float value = AxisOn(pad, axis);
        if (std::abs(value) > std::abs(furthest)) furthest = value;
    }
    return furthest;
}

float InputState::AxisOn(const Pad& pad, PadAxis axis) const {
    // A stick's dead zone is a circle: one for each axis would bend every direction towards the nearest of four.
    const int index = static_cast<int>(axis);
    const float value = pad.axes.at(index);
    const bool isStick = axis < PadAxis::LeftTrigger;
    // index ^ 1 is the stick's other axis, pairing 0 with 1 and 2 with 3. The two axes of a stick
    // must therefore stay side by side from an even index, ahead of the triggers.
    const float push = isStick ? Length({value, pad.axes[index ^ 1]}) : value;
    // Also keeps a control at rest from dividing by zero below, and turns a negative trigger into
    // 0.
    if (push <= deadZone) return 0;
    // At (0.3, 0.4) with a dead zone of 0.2, push is 0.5 and the rescaled length 0.3 / 0.8 =
    // 0.375, so x becomes 0.6 * 0.375 = 0.225.
    return value / push * Clamp01((push - deadZone) / (1 - deadZone));
}

void InputState::UpdatePadButtons() {
    for (std::size_t i = 0; i < _padButtons.size(); ++i) {
        // Asks all pads, so a button let go on one stays held while another still holds it.
        SetHeld(_padButtons[i], std::ranges::any_of(_pads, [i](const auto& pad) { return pad.second.buttons[i]; }));
    }
}

void InputState::Use(ControllerType type) {
    lastController = Controller{type, 0, std::string(EnumName(type))};
    if (type == ControllerType::Mouse) mouseSeen = true;
    if (type == ControllerType::Touch) mouseSeen = false;
}

// The id must be in gamepads. Callers look it up in _pads first, and a new connection adds it to
// both.
const Controller& InputState::Gamepad(int id) const { return *std::ranges::find(gamepads, id, &Controller::id); }

}  // namespace duskar

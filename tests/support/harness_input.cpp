/*
 * Turns a test's gestures into injected input events and runs a frame after each step, so the
 * engine has seen one before the next begins. Presses are a hold and a release in separate frames,
 * and clicks are built from a mouse move and a press.
 */
#include "platform/input/input.h"
#include "support/harness.h"

namespace duskar {
namespace {

constexpr int PAD = 0;

void SetControl(const EngineTest::Control& control, bool down) {
    // `get_if` gives null unless the variant holds that type, so what passes both tests is a pad
    // button.
    if (const auto* key = std::get_if<Key>(&control)) return Input::Inject(KeyEvent{*key, down});
    if (const auto* button = std::get_if<MouseButton>(&control)) return Input::Inject(MouseButtonEvent{*button, down});
    Input::Inject(PadConnectionEvent{PAD, true});
    Input::Inject(PadButtonEvent{PAD, std::get<PadButton>(control), down});
}

}  // namespace

void EngineTest::Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Input::Inject(event);
    RunFrames();
}

void EngineTest::Hold(Control control) {
    SetControl(control, true);
    RunFrames();
}

void EngineTest::Release(Control control) {
    SetControl(control, false);
    RunFrames();
}

void EngineTest::Press(Control control) {
    Hold(control);
    Release(control);
}

void EngineTest::MoveMouse(Vec2 screenPosition) { Send({MouseMoveEvent{screenPosition}}); }

void EngineTest::ClickAt(Vec2 screenPosition) {
    // After the gamepad, the first movement only frees the cursor.
    if (Input::GetCursorLock() == CursorLock::Locked) MoveMouse(Input::MousePosition() + 50.0f);
    // The pointer gets there a frame before the button goes down.
    MoveMouse(screenPosition);
    Press(MouseButton::Left);
}

void EngineTest::PushStick(Vec2 direction) {
    // Both axes go in together, so no frame sees half of a new direction.
    Send({PadConnectionEvent{PAD, true}, PadAxisEvent{PAD, PadAxis::LeftX, direction.x},
          PadAxisEvent{PAD, PadAxis::LeftY, direction.y}});
}

void EngineTest::UnplugGamepad() { Send({PadConnectionEvent{PAD, false}}); }

}  // namespace duskar

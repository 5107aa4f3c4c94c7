#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "platform/input/input.h"

namespace duskar {

/// Where every key, button, stick and finger stands, kept up to date from raw events.
class InputState {
public:
    /// Forgets what lasts only one frame: presses, releases, typing and lifted fingers.
    void BeginFrame();

    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event);
    void Apply(const MouseMoveEvent& event);
    void Apply(const MouseButtonEvent& event);
    void Apply(const MouseWheelEvent& event);
    void Apply(const TouchEvent& event);
    void Apply(const PadConnectionEvent& event);
    void Apply(const PadButtonEvent& event);
    void Apply(const PadAxisEvent& event);

    /// Lets go of everything, for when the releases will go to another window.
    void ReleaseAll();

    ButtonState Button(Key key) const { return _keys.at(static_cast<int>(key)); }
    ButtonState Button(MouseButton button) const { return _mouseButtons.at(static_cast<int>(button)); }
    ButtonState Button(PadButton button) const { return _padButtons.at(static_cast<int>(button)); }
    /// Held, and not because the player is typing.
    bool IsCommanding(Key key) const { return Button(key).held && !_typing[static_cast<int>(key)]; }
    /// The value on whichever gamepad is pushed furthest, with the dead zone taken out.
    float Axis(PadAxis axis) const;

    // Set from outside.
    float deadZone = 0;
    bool mouseIsFinger = false;
    bool mouseIsLocked = false;
    bool textEntry = false;

    // Results.
    bool mouseSeen = false;
    Vec2 mousePosition{0};
    Vec2 wheel{0};
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    std::vector<Controller> gamepads;
    std::optional<Controller> lastController;
    std::optional<Controller> pressedGamepad;

private:
    struct Pad {
        std::array<bool, static_cast<int>(PadButton::Count)> buttons{};
        std::array<float, static_cast<int>(PadAxis::Count)> axes{};
    };

    float AxisOn(const Pad& pad, PadAxis axis) const;
    void UpdatePadButtons();
    void Use(ControllerType type);
    const Controller& Gamepad(int id) const;

    std::array<ButtonState, static_cast<int>(Key::Count)> _keys{};
    std::array<bool, static_cast<int>(Key::Count)> _typing{};  ///< The key last went down during text entry.
    std::array<ButtonState, static_cast<int>(MouseButton::Count)> _mouseButtons{};
    std::array<ButtonState, static_cast<int>(PadButton::Count)> _padButtons{};  ///< Of all gamepads together.
    std::map<int, Pad> _pads;
};

/// Moves a button to a new position, noting the press or the release.
inline void SetHeld(ButtonState& button, bool held) {
    if (held != button.held) (held ? button.pressed : button.released) = true;
    button.held = held;
}

inline void ForgetEdges(ButtonState& button) { button = {.held = button.held}; }

}  // namespace duskar

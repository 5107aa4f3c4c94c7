#pragma once

#include <optional>

#include "platform/core/app_static.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace duskar {

/// Follows whether the player is on the gamepad or on keyboard and mouse, sets the cursor's lock to suit, and pauses
/// the game when a gamepad is unplugged. Actions and axes are read from `Input`.
class ControllerManager : public Component {
public:
    static inline Ref<ControllerManager> Instance;

    /// Raised just before the flags below change.
    Event<> OnMouseKeyboardChanged;
    Event<> OnControlPadChanged;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// The device that was used last, if any has been.
    static const std::optional<Controller>& GetController() { return Input::LastController(); }

    /// Keyboard and mouse can both be in use; the gamepad excludes them. Only its flag outlasts the scene.
    static bool IsUsingKeyboard() { return Instance && Instance->_isUsingKeyboard; }
    static bool IsUsingMouse() { return Instance && Instance->_isUsingMouse; }
    static bool IsUsingJoystick() { return _isUsingJoystick; }

    /// The lock to restore when a pause ends.
    static CursorLock CursorOnResumeGame();

    /// A gamepad that is not the player's yet, and on which a button went down in this frame.
    static std::optional<Controller> CheckForUnconnectedControllerPress();

private:
    void Input_OnControllerConnected(const Controller& controller);
    void Input_OnControllerDisconnected(const Controller& controller);
    void Input_OnLastControllerChanged(const Controller& controller);
    void LeaveGamepad();
    void UseMouse();
    void UseGamepad();

    static inline AppStatic<bool> _isUsingJoystick{false};
    bool _isUsingKeyboard = false;
    bool _isUsingMouse = false;
};

}  // namespace duskar

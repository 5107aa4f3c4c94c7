#include "framework/devices/controller_manager.h"

#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/utils/lists.h"
#include "platform/core/log.h"
#include "screens/windows/pause_manager.h"

namespace duskar {
namespace {

/// Every gamepad is the player's for as long as it is plugged in.
bool IsAssigned(const Controller& controller) { return UtilsClass::Contains(Input::Gamepads(), controller); }

void LogConnection(std::string_view change, const Controller& controller) {
    Log::Info("A controller was {}! Name = {} Id = {} Type = {}", change, controller.name, controller.id,
              EnumName(controller.type));
    Log::Info("Is controller assigned: {}", IsAssigned(controller) ? "True" : "False");
}

}  // namespace

void ControllerManager::OnCreate() {
    Instance = this;
    Input::SetCursorVisible(false);
    Input::OnLastControllerChanged().Subscribe(this, &ControllerManager::Input_OnLastControllerChanged);
}

void ControllerManager::OnEnable() {
    Input::OnControllerConnected().Subscribe(this, &ControllerManager::Input_OnControllerConnected);
    Input::OnControllerDisconnected().Subscribe(this, &ControllerManager::Input_OnControllerDisconnected);
}

void ControllerManager::Start() {
    // A device that stays in use from the last scene is no change, and would otherwise never be noticed.
    if (GetController()) Input_OnLastControllerChanged(*GetController());
}

void ControllerManager::OnDisable() {
    Input::OnControllerConnected().Unsubscribe(this, &ControllerManager::Input_OnControllerConnected);
    Input::OnControllerDisconnected().Unsubscribe(this, &ControllerManager::Input_OnControllerDisconnected);
}

CursorLock ControllerManager::CursorOnResumeGame() {
    return IsUsingMouse() || IsUsingKeyboard() ? CursorLock::Confined : CursorLock::Locked;
}

std::optional<Controller> ControllerManager::CheckForUnconnectedControllerPress() {
    std::optional<Controller> pressed = Input::PressedGamepad();
    if (pressed && IsAssigned(*pressed)) return {};
    return pressed;
}

void ControllerManager::Input_OnControllerConnected(const Controller& controller) {
    LogConnection("connected", controller);
}

void ControllerManager::Input_OnControllerDisconnected(const Controller& controller) {
    LogConnection("disconnected", controller);
    const Ref<PauseManager>& pause = PauseManager::Instance;
    // The achievements screen pauses the game as well, and stays open: a pause window over it would give the player
    // back before the screen has let go of them.
    if (!pause || pause->GameIsPaused() || Varnis::Mediator::Instance->GameIsPaused()) return;
    Varnis::Mediator::Instance->HideAllActiveElements();
    pause->OnPausePressed();
}

void ControllerManager::Input_OnLastControllerChanged(const Controller& controller) {
    switch (controller.type) {
        case ControllerType::Keyboard:
            LeaveGamepad();
            _isUsingKeyboard = true;
            break;
        case ControllerType::Mouse: UseMouse(); break;
        case ControllerType::Gamepad: UseGamepad(); break;
        case ControllerType::Touch: break;
    }
}

void ControllerManager::LeaveGamepad() {
    if (_isUsingJoystick) OnMouseKeyboardChanged.Raise();
    _isUsingJoystick = false;
}

void ControllerManager::UseMouse() {
    if (_isUsingMouse) return;
    LeaveGamepad();
    _isUsingMouse = true;
    // While the game is played the cursor stays in the window.
    const bool playing = PauseManager::Instance && !PauseManager::Instance->GameIsPaused();
    Input::SetCursorLock(playing ? CursorLock::Confined : CursorLock::None);
}

void ControllerManager::UseGamepad() {
    if (_isUsingJoystick) return;
    OnControlPadChanged.Raise();
    _isUsingKeyboard = false;
    _isUsingMouse = false;
    _isUsingJoystick = true;
    Input::SetCursorLock(CursorLock::Locked);
    if (Varnis::Mediator::Instance) Varnis::Mediator::Instance->SelectActiveElement();
}

}  // namespace duskar

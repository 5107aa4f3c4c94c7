/*
 * Runs the desktop pointer and the point that the camera follows in mouse mode. `OnCreate` makes
 * that point, `Start` applies the mode in use and subscribes to later changes, and `LateUpdate`
 * moves icon and point until the gamepad takes over. `_player` stays empty without a
 * `GameManager`, and then only the icon moves.
 */
#include "framework/devices/mouse_follower.h"

#include "dungeon/flow/game_manager.h"
#include "framework/camera/camera_manager.h"
#include "framework/devices/controller_manager.h"
#include "framework/display/game_platform.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/utils/mouse_position.h"
#include "platform/assets/fields.h"
#include "screens/windows/pause_manager.h"

namespace duskar {

void MouseFollower::Describe(Fields<MouseFollower>& fields) {
    fields.Optional("mouseDivider", &MouseFollower::_mouseDivider);
    fields.Optional("maxPlayerRadius", &MouseFollower::_maxPlayerRadius);
    fields.Required("mouseIcon", &MouseFollower::_mouseIcon);
}

void MouseFollower::OnCreate() {
    if (GamePlatform::IsMobile()) return GetObject().Destroy();
    Instance = this;
    _mousePlayerMiddle = Object::Create("MousePlayerMiddle");
}

void MouseFollower::Start() {
    if (GameManager::Instance) _player = GameManager::Instance->PlayerTransform();
    // The mode in use is applied by hand here, because the subscriptions below only cover changes
    // raised after them.
    ControllerManager::IsUsingJoystick() ? OnMouseDisabled() : OnMouseEnabled();
    ControllerManager::Instance->OnMouseKeyboardChanged.Subscribe(this, &MouseFollower::OnMouseEnabled);
    ControllerManager::Instance->OnControlPadChanged.Subscribe(this, &MouseFollower::OnMouseDisabled);
    if (Varnis::Mediator::Instance) {
        Varnis::Mediator::Instance->OnUIActive.Subscribe(this, &MouseFollower::Mediator_OnUIActive);
    }
}

void MouseFollower::OnDisable() {
    if (!ControllerManager::Instance) return;
    ControllerManager::Instance->OnMouseKeyboardChanged.UnsubscribeAll(this);
    ControllerManager::Instance->OnControlPadChanged.UnsubscribeAll(this);
}

void MouseFollower::LateUpdate() {
    if (ControllerManager::IsUsingJoystick()) return;
    _mouseIcon->SetActive(Input::HasMouse());
    _mouseIcon->SetPosition(Input::MousePosition());
    const bool paused = PauseManager::Instance && PauseManager::Instance->GameIsPaused();
    // While a pause or `_disableMovement` holds the point still, the icon above goes on following
    // the mouse.
    if (_player && !_disableMovement && !paused) MoveCameraPoint();
}

void MouseFollower::MoveCameraPoint() {
    const Vec2 player = _player->DrawPosition();
    // Until the mouse has been seen, its position says nothing.
    const Vec2 mouse = Input::HasMouse() ? Varnis::Utils::UtilsClass::GetMouseWorldPosition() : player;
    // Each axis is clamped by itself. With the defaults, a mouse 3 to the right of the player and
    // 1 above gives (1.5, 0.5), which is cut to (1.19, 0.5).
    const Vec2 lead = glm::clamp((mouse - player) / _mouseDivider, -_maxPlayerRadius, _maxPlayerRadius);
    _mousePlayerMiddle->SetPosition(player + lead);
}

void MouseFollower::OnMouseEnabled() {
    if (!_player || !CameraManager::Instance) return;
    // The point goes back to the player before the camera takes it up, or the camera would head
    // for wherever it was last left.
    _mousePlayerMiddle->SetPosition(_player->Position());
    CameraManager::Instance->SetCameraFollow(_mousePlayerMiddle);
}

void MouseFollower::OnMouseDisabled() {
    _mouseIcon->SetActive(false);
    if (CameraManager::Instance) CameraManager::Instance->ResetCameraFollow();
}

void MouseFollower::Mediator_OnUIActive(bool active) {
    if (CameraManager::Instance) _disableMovement = active;
}

}  // namespace duskar

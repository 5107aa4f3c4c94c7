#pragma once

#include "entities/entity_input.h"

namespace duskar {

class OnScreenJoystick;
class PlayerGunBehaviour;
class PlayerInteraction;

/// The player's controls: keys, mouse, gamepad and the HUD's touch controls, of which it shows those that apply.
class PlayerInput : public EntityInput {
public:
    static inline Ref<PlayerInput> Instance;

    Event<> OnTouchInputStateChanged;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    /// While set, only pausing is heard.
    bool StopActions() const { return _stopActions; }
    void SetStopActions(bool stop) { _stopActions = stop; }
    Vec2 GetBasicInput() const { return MoveDir(); }

    void ShootButtonDown();
    void ShootButtonUp();
    void InteractButton();

    /// The touch controls are in use.
    bool TouchInputState() const { return _useTouchControls; }
    void SetTouchInputState(bool touch);
    /// Changes over to or from the touch controls, on the HUD too.
    void SetTouchInput(bool input);
    /// Hides the key hints, and shows or hides every touch control.
    void ToggleButtonsGuides(bool isActive);
    /// `pointerUp` lets go of a finger that was held before.
    void EnableJoystick(bool pointerUp);
    void DisableJoystick();
    void EnableMobileButtons();
    void DisableTouchButtons();

private:
    void ReadMovement();
    void ReadButtons();
    void CallPause();
    void Mediator_OnUIActive(bool active);

    Ref<PlayerInteraction> _playerSelection;
    Ref<PlayerGunBehaviour> _playerGunBehaviour;
    Ref<OnScreenJoystick> _playerJoystick;
    bool _useTouchControls = true;
    bool _stopActions = false;
};

}  // namespace duskar

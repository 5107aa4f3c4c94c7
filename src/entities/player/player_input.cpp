/*
 * Turns keys, buttons and the on-screen joystick into a movement direction and calls on the
 * player's gun and interaction, and decides which controls the HUD shows. Each frame reads pausing
 * first, then movement, then the desktop buttons. The shoot and interact methods are public, so
 * that they can also be called from outside the frame loop. `_useTouchControls` remembers the
 * chosen scheme while a window hides the controls, and `SetTouchInput` brings them back from it.
 */
#include "entities/player/player_input.h"

#include "dungeon/flow/game_manager.h"
#include "dungeon/pickups/player_interaction.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "framework/display/game_platform.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/focus/ui_element.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/on_screen_joystick.h"
#include "screens/developer/testing.h"
#include "screens/hud/display_manager.h"
#include "screens/windows/pause_manager.h"

namespace duskar {
namespace {

using Varnis::Mediator;

// Covers the three buttons but not the joystick, which callers switch separately. Without a HUD it
// does nothing.
void ShowTouchButtons(bool show) {
    const Ref<DisplayManager>& hud = DisplayManager::Instance;
    if (!hud) return;
    hud->ToggleShootButton(show);
    hud->ToggleSwapWeaponButton(show);
    hud->ToggleInteractButton(show);
}

}  // namespace

void PlayerInput::OnCreate() {
    Instance = this;
    _playerSelection = GetObject().GetComponentInChildren<PlayerInteraction>(Object::Search::All);
    _playerGunBehaviour = GetComponent<PlayerGunBehaviour>();
}

void PlayerInput::Start() {
    // Fetched before `SetTouchInput`, which shows or hides the joystick through this reference.
    if (DisplayManager::Instance) _playerJoystick = DisplayManager::Instance->PlayerJoystick();
    SetTouchInput(GamePlatform::IsMobile());
    if (Mediator::Instance) Mediator::Instance->OnUIActive.Subscribe(this, &PlayerInput::Mediator_OnUIActive);
}

void PlayerInput::Update() {
    if (Input::Action("Pause").pressed) CallPause();
    if (Input::Action("MenuButton").pressed) CallPause();
    // Stands after the pause keys, so that the player can still pause, and close windows, while
    // actions are stopped.
    if (_stopActions) return;

    ReadMovement();
    if (GamePlatform::IsDesktop() && _playerGunBehaviour) ReadButtons();
}

// Both sources are added and then brought to length 1, so using them together gives no extra
// speed: (1, 0) and (0, 1) become about (0.71, 0.71). A half-tilted stick counts as a full one,
// too.
void PlayerInput::ReadMovement() {
    Vec2 direction(Input::Axis("MovementHorizontal"), Input::Axis("MovementVertical"));
    if (_playerJoystick) direction += _playerJoystick->Direction();
    SetMoveDir(Normalized(direction));
}

void PlayerInput::ReadButtons() {
    const ButtonState attack = Input::Action("Attack");
    if (attack.pressed && !UI::IsPointerOverUI()) ShootButtonDown();
    // Not held back over the UI as the press is, or a shot held while the pointer moves onto a
    // button would never end.
    if (attack.released) ShootButtonUp();
    if (Input::Action("Interact").pressed && !UI::IsPointerOverUI()) InteractButton();
    if (Input::Action("Switch").pressed) _playerGunBehaviour->SwitchActive();
}

// Needs a gun component, as does `ShootButtonUp`; the callers in this class check for one first.
void PlayerInput::ShootButtonDown() { _playerGunBehaviour->StartHoldingShoot(); }

void PlayerInput::ShootButtonUp() { _playerGunBehaviour->StopHoldingShoot(); }

void PlayerInput::InteractButton() {
    if (_playerSelection) _playerSelection->Interact();
}

// One press takes one step back. With another window open over the pause window, the first press
// closes that window and the next one resumes the game. With no window open, it pauses.
void PlayerInput::CallPause() {
    if (GameManager::Instance->GameLogicStopped()) return;
    const Ref<PauseManager>& pause = PauseManager::Instance;
    // A window over the game closes first, also in a scene without a pause window.
    if (Mediator::Instance && Mediator::Instance->UIActive() &&
        Mediator::Instance->LastActiveElement().Get() != static_cast<Varnis::IUIElement*>(pause.Get())) {
        Mediator::Instance->LastActiveElement()->HideUIElement();
    } else if (!pause) {
        return;
    } else if (pause->GameIsPaused()) {
        pause->OnResumePressed();
    } else {
        pause->OnPausePressed();
    }
}

// Touch controls

void PlayerInput::SetTouchInputState(bool touch) {
    _useTouchControls = touch;
    OnTouchInputStateChanged.Raise();
}

void PlayerInput::SetTouchInput(bool input) {
    SetTouchInputState(input);
    // Has to run before the branches below. It shows or hides all touch buttons alike and hides
    // the key hints; the touch branch then narrows the buttons to those with a use, and the other
    // branch brings the hints back.
    ToggleButtonsGuides(input);
    if (input) {
        EnableJoystick(true);
        EnableMobileButtons();
    } else {
        DisableTouchButtons();
    }
    // The developer's panel may have taken the touch controls away for good.
    if (Testing::Instance && Testing::Instance->IsElementsDisable()) {
        DisableJoystick();
        ShowTouchButtons(false);
    }
}

void PlayerInput::ToggleButtonsGuides(bool isActive) {
    if (const Ref<DisplayManager>& hud = DisplayManager::Instance) {
        hud->TogglePCIndicators(false);
        hud->ToggleTouchInput(isActive);
    }
    if (_playerJoystick) _playerJoystick->GetObject().SetActive(isActive);
    ShowTouchButtons(isActive);
}

void PlayerInput::EnableJoystick(bool pointerUp) {
    if (!_playerJoystick) return;
    _playerJoystick->GetObject().SetActive(true);
    if (pointerUp) _playerJoystick->Release();
}

void PlayerInput::DisableJoystick() {
    if (_playerJoystick) _playerJoystick->GetObject().SetActive(false);
}

void PlayerInput::EnableMobileButtons() {
    const Ref<DisplayManager>& hud = DisplayManager::Instance;
    if (!hud) return;
    // Shooting is always offered, but swapping needs a second weapon and interacting needs
    // something selected.
    hud->ToggleShootButton(true);
    // As the weapon holder shows it whenever its second slot changes.
    hud->ToggleSwapWeaponButton(_playerGunBehaviour && _playerGunBehaviour->HasInactiveWeapon());
    hud->ToggleInteractButton(_playerSelection && _playerSelection->HasSelection());
}

void PlayerInput::DisableTouchButtons() {
    if (DisplayManager::Instance) DisplayManager::Instance->TogglePCIndicators(true);
    ShowTouchButtons(false);
}

void PlayerInput::Mediator_OnUIActive(bool active) {
    if (active) {
        // Hides the controls without touching `_useTouchControls`, from which they are restored
        // when the window closes.
        ToggleButtonsGuides(false);
        return;
    }
    // The release went unheard if it came while the panel was open.
    if (GamePlatform::IsDesktop() && _playerGunBehaviour && !Input::Action("Attack").held) ShootButtonUp();
    SetTouchInput(_useTouchControls);
}

}  // namespace duskar

/*
 * Joins the HUD's widgets to the player's health, mana, input and gun. SetPlayer binds them once;
 * from then on the events of the health and mana systems redraw the bars, and the touch buttons
 * call the player's components. The toggles are plain switches for other code to use, and only the
 * one for touch input also raises an event. Bars and the interact click read references that
 * SetPlayer stores, so it has to run before them.
 */
#include "screens/hud/display_manager.h"

#include "entities/player/player.h"
#include "entities/player/player_health_system.h"
#include "entities/player/player_input.h"
#include "entities/player/player_mana_system.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "framework/display/game_platform.h"
#include "platform/assets/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/on_screen_joystick.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/hud/shoot_button.h"

namespace duskar {
namespace {

/// By then everything that sets the player's stats at the start has run.
constexpr float SETTLE_SECONDS = 0.05f;

}  // namespace

void DisplayManager::Describe(Fields<DisplayManager>& fields) {
    fields.Required("healthContainer", &DisplayManager::_healthContainer);
    fields.Required("shieldContainer", &DisplayManager::_shieldContainer);
    fields.Required("manaContainer", &DisplayManager::_manaContainer);
    fields.Required("characterImage", &DisplayManager::_characterImage);
    fields.Required("totemImage", &DisplayManager::_totemImage);
    fields.Required("pcInputIndicator", &DisplayManager::_pcInputIndicator);
    fields.Required("playerJoystick", &DisplayManager::_playerJoystick);
    fields.Required("shootButton", &DisplayManager::_shootButton);
    fields.Required("swapButton", &DisplayManager::_swapButton);
    fields.Required("interactButton", &DisplayManager::_interactButton);
    fields.Required("shootChargedImage", &DisplayManager::_shootChargedImage);
}

void DisplayManager::Start() {
    const Ref<PlayerLoadedManager>& record = PlayerLoadedManager::Instance;
    // The totem shows only on desktop and only when the player's record holds one; with no record
    // loaded it is hidden.
    ToggleTotem(record && GamePlatform::IsDesktop() && record->GetPlayerData().HasTotem());
}

void DisplayManager::OnDisable() {
    // Both references are empty if no player was ever set, and then there is nothing to
    // unsubscribe.
    if (_healthSystem) {
        _healthSystem->OnDamage.UnsubscribeAll(this);
        _healthSystem->OnHeal.UnsubscribeAll(this);
        _healthSystem->OnShieldAdded.UnsubscribeAll(this);
    }
    if (_playerManaSystem) _playerManaSystem->OnManaChanged.UnsubscribeAll(this);
}

void DisplayManager::SetPlayer(Player& player) {
    // A stored health system marks the binding as done. A second call would otherwise subscribe
    // everything twice, and one click would act two times. It still hides the interact button and
    // schedules a redraw.
    if (!_healthSystem) {
        BindBars(player);
        BindButtons(player);
    }
    ToggleInteractButton(false);
    Invoke(&DisplayManager::UpdateAllBars, SETTLE_SECONDS);
}

void DisplayManager::BindBars(Player& player) {
    _healthSystem = player.GetComponent<PlayerHealthSystem>();
    _healthSystem->UpdateDisplayManager(this);
    // Damage and healing redraw health and shield together, while an added shield leaves the
    // health bar alone.
    _healthSystem->OnDamage.Subscribe(this, &DisplayManager::UpdateHealthAndShield);
    _healthSystem->OnHeal.Subscribe(this, &DisplayManager::UpdateHealthAndShield);
    _healthSystem->OnShieldAdded.Subscribe(this, &DisplayManager::UpdateShield);

    _playerManaSystem = player.ManaSystem();
    _playerManaSystem->OnManaChanged.Subscribe(this, &DisplayManager::UpdateMana);
}

void DisplayManager::BindButtons(Player& player) {
    _playerInput = player.GetComponent<PlayerInput>();
    // These subscriptions belong to the player's input, not to this HUD, so UnsubscribeAll(this)
    // would not remove them.
    _shootButton->OnPressed.Subscribe(_playerInput.Get(), &PlayerInput::ShootButtonDown);
    _shootButton->OnReleased.Subscribe(_playerInput.Get(), &PlayerInput::ShootButtonUp);
    _interactButton->OnClick.Subscribe(this, &DisplayManager::Interact);
    // A player without a gun component leaves the swap button with no action.
    if (const auto gun = player.GetComponent<PlayerGunBehaviour>()) {
        _swapButton->OnClick.Subscribe(gun.Get(), &PlayerGunBehaviour::SwitchActive);
    }
}

// Dereferences the health and mana systems, so it may only be called once SetPlayer has stored
// them.
void DisplayManager::UpdateAllBars() {
    UpdateHealthAndShield();
    UpdateMana();
}

void DisplayManager::UpdateHealthAndShield() {
    _healthContainer.Show(_healthSystem->Health(), _healthSystem->MaxHealth());
    UpdateShield();
}

void DisplayManager::UpdateShield() { _shieldContainer.Show(_healthSystem->Shield(), _healthSystem->MaxShield()); }

void DisplayManager::UpdateMana() { _manaContainer.Show(_playerManaSystem->Mana(), _playerManaSystem->MaxMana()); }

void DisplayManager::SetCharacterImage(SpritePtr sprite) { _characterImage->SetSprite(std::move(sprite)); }

void DisplayManager::ToggleTotem(bool show) { _totemImage->GetObject().SetActive(show); }

void DisplayManager::ToggleTouchInput(bool active) {
    // Stored before the event is raised, so a listener that asks TouchInputActive gets the new
    // state.
    _touchInputActive = active;
    OnTouchInputChanged.Raise(active);
}

void DisplayManager::ToggleShootButton(bool show) { _shootButton->GetObject().SetActive(show); }

void DisplayManager::ToggleSwapWeaponButton(bool show) { _swapButton->GetObject().SetActive(show); }

void DisplayManager::ToggleInteractButton(bool show) { _interactButton->GetObject().SetActive(show); }

void DisplayManager::TogglePCIndicators(bool show) { _pcInputIndicator->SetActive(show); }

// Scales both axes alike, from nothing at 0 to the image's full size at 1.
void DisplayManager::SetShootChargedScale(float scale) { _shootChargedImage->SetLocalScale(Vec2(scale)); }

// Relies on the input that BindButtons stored.
void DisplayManager::Interact() { _playerInput->InteractButton(); }

}  // namespace duskar

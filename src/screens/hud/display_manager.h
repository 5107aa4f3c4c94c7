#pragma once

#include "platform/render/sprite.h"
#include "screens/hud/stat_container.h"

namespace duskar {

class Button;
class OnScreenJoystick;
class Player;
class PlayerHealthSystem;
class PlayerInput;
class PlayerManaSystem;
class ShootButton;

/// The HUD of the lobby and the dungeon: the player's portrait and bars, the touch controls and the key hints.
class DisplayManager : public Component {
public:
    static inline Ref<DisplayManager> Instance;

    static void Describe(Fields<DisplayManager>& fields);

    Event<bool> OnTouchInputChanged;

    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDisable() override;

    /// Makes the bars follow the player, and the touch buttons act on them. Only the first call counts.
    void SetPlayer(Player& player);
    void UpdateAllBars();
    void SetCharacterImage(SpritePtr sprite);
    void ToggleTotem(bool show);

    const Ref<OnScreenJoystick>& PlayerJoystick() const { return _playerJoystick; }
    bool TouchInputActive() const { return _touchInputActive; }
    void ToggleTouchInput(bool active);
    void ToggleShootButton(bool show);
    void ToggleSwapWeaponButton(bool show);
    void ToggleInteractButton(bool show);
    /// The hints for keyboard, mouse and gamepad.
    void TogglePCIndicators(bool show);
    /// How far a shot is charged, 0..1.
    void SetShootChargedScale(float scale);
    /// The interact button's click.
    void Interact();

private:
    void BindBars(Player& player);
    void BindButtons(Player& player);
    void UpdateHealthAndShield();
    void UpdateShield();
    void UpdateMana();

    StatContainer _healthContainer;
    StatContainer _shieldContainer;
    StatContainer _manaContainer;
    Ref<Image> _characterImage;
    Ref<Image> _totemImage;
    Ref<Object> _pcInputIndicator;
    Ref<OnScreenJoystick> _playerJoystick;
    Ref<ShootButton> _shootButton;
    Ref<Button> _swapButton;
    Ref<Button> _interactButton;
    Ref<Object> _shootChargedImage;

    Ref<PlayerInput> _playerInput;
    Ref<PlayerHealthSystem> _healthSystem;
    Ref<PlayerManaSystem> _playerManaSystem;
    bool _touchInputActive = false;
};

}  // namespace duskar

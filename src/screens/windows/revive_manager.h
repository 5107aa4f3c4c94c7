#pragma once

#include "screens/widgets/modal_window.h"

namespace duskar {

class Button;
class IncreaseCoinsLayout;
class Text;

/// The death window of the dungeon: a revive for a rewarded ad (once a run on a phone, or always with a totem), the
/// way back to the lobby, and the coins gained with the offer that adds them once more.
class ReviveManager : public ModalWindow {
public:
    static inline Ref<ReviveManager> Instance;

    static void Describe(Fields<ReviveManager>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

    void Show();
    /// Asks for an ad, whose reward is `ReviveAndHide`.
    void Revive();
    void ReviveAndHide();
    void Lobby();
    /// At once, as when the last hit of a buff brings the player back.
    void ForceHide();

    Ref<Object> GetSelectedButtonJoystick() override;
    /// The back action never closes it.
    void HideUIElement() override {}

private:
    void SetButtonsInteractable(bool interactable);

    Ref<Button> _lobbyButton;
    Ref<Button> _reviveButton;
    Ref<Text> _reviveTitle;
    Ref<Object> _adLayout;
    Ref<IncreaseCoinsLayout> _increaseCoinsLayout;
};

}  // namespace duskar

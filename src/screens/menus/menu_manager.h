#pragma once

#include "screens/widgets/modal_window.h"

namespace duskar {

class Button;

/// The main menu: Play, Options and Exit under the title. Play covers the screen with the curtain and goes on to the
/// intro, until that has once been seen to the end, and to the lobby afterwards. It shares its scene with the
/// `OptionsManagerUI`, and only one of the two shows at a time.
class MenuManager : public ModalWindow {
public:
    static constexpr const char* INTRO_SCENE = "SC_IntroGame";
    static constexpr const char* LOBBY_SCENE = "SC_Lobby";

    static inline Ref<MenuManager> Instance;

    static void Describe(Fields<MenuManager>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;

    void StartGame();
    void ClickOptions();
    void QuitApp();

    void Show();
    void Hide();
    void SetNewLanguage(int language);

    /// The scene that Play leads to.
    static const char* NextScene();

    Ref<Object> GetSelectedButtonJoystick() override;
    /// The back action never closes the main menu.
    void HideUIElement() override {}

private:
    void SetButtonsInteractable(bool interactable);

    Ref<Object> _loadingLayout;
    Ref<Button> _playButton;
    Ref<Button> _optionsButton;
    Ref<Button> _exitButton;
};

}  // namespace duskar

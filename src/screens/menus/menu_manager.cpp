/*
 * Runs the main menu's three buttons and hands over to the options window or to the next scene.
 * StartGame locks the buttons, brings in the clouds, and in their callback starts loading, closes
 * the menu and shows the loading layout. ClickOptions closes the menu before opening the options,
 * whose Hide calls Show here on the way back.
 */
#include "screens/menus/menu_manager.h"

#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/tweeners/button_press.h"
#include "platform/assets/fields.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/widgets/button.h"
#include "screens/cutscenes/intro_cutscene_handler.h"
#include "screens/menus/options_manager_ui.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {

void MenuManager::Describe(Fields<MenuManager>& fields) {
    ModalWindow::Describe(fields);
    fields.Required("loadingLayout", &MenuManager::_loadingLayout);
    fields.Required("playButton", &MenuManager::_playButton);
    fields.Required("optionsButton", &MenuManager::_optionsButton);
    fields.Required("exitButton", &MenuManager::_exitButton);
    fields.Action("SetNewLanguage", &MenuManager::SetNewLanguage);
}

// The options window shows the menu first, when it hides itself as it starts.
void MenuManager::Start() {
    _playButton->OnClick.Subscribe(this, &MenuManager::StartGame);
    _optionsButton->OnClick.Subscribe(this, &MenuManager::ClickOptions);
    _exitButton->OnClick.Subscribe(this, &MenuManager::QuitApp);
}

Ref<Object> MenuManager::GetSelectedButtonJoystick() { return &_playButton->GetObject(); }

void MenuManager::Show() {
    // The options window calls this whenever it hides, so a menu that is already open is left
    // alone.
    if (!IsOpen()) Open();
}

void MenuManager::Hide() { CloseAtOnce(); }

void MenuManager::ClickOptions() {
    // The switch waits for the button's press to play, and hides the menu first so that the two
    // windows do not overlap.
    Varnis::PressButton(*_optionsButton, [this] {
        Hide();
        OptionsManagerUI::Instance->Show();
    });
}

const char* MenuManager::NextScene() {
    // Only a stored value of exactly 1 leads to the lobby; anything else leads to the intro.
    return Settings::GetInt(IntroCutsceneHandler::INTRO_SEEN_KEY) == 1 ? LOBBY_SCENE : INTRO_SCENE;
}

// The buttons stay pressed from here on: the scene is on its way out.
void MenuManager::StartGame() {
    SetButtonsInteractable(false);
    CloudTransitionManager::Instance->ShowClouds(true, false, [this] {
        Scenes::LoadAsync(NextScene());
        Hide();
        _loadingLayout->SetActive(true);
    });
}

void MenuManager::QuitApp() {
    SetButtonsInteractable(false);
    Engine::Current().Quit();
}

// The number is cast without a range check, so whoever triggers this action has to pass a valid
// Language value.
void MenuManager::SetNewLanguage(int language) { LocalizationSystem::SetNewLanguage(static_cast<Language>(language)); }

void MenuManager::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {_playButton, _optionsButton, _exitButton}) button->SetInteractable(interactable);
}

}  // namespace duskar

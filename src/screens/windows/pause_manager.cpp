/*
 * Opens and closes the pause window and keeps the rest of the game in step with it. OnPausePressed
 * checks whether a pause is allowed and calls Show, which holds sounds, player and time and tells
 * the listeners; HideUIElement undoes this. The window's buttons go through Close, and those that
 * lead to another screen hand it a step that ends the pause and starts the way there. Start
 * prepares volumes, buffs and buttons and ends in HideUIElement, so the game begins unpaused.
 */
#include "screens/windows/pause_manager.h"

#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "entities/buffs/buff_so.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/player/player.h"
#include "entities/player/player_input.h"
#include "framework/audio/audio_manager.h"
#include "framework/devices/controller_manager.h"
#include "framework/display/game_platform.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/achievements/achievement_visual.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {
namespace {

using Varnis::Mediator;

}  // namespace

void PauseManager::BuffsActive::Describe(Fields<BuffsActive>& fields) {
    fields.Required("buffImage", &BuffsActive::_buffImage);
    fields.Required("buffText", &BuffsActive::_buffText);
}

// The optional button and notice may be null and are tested where they are used; the required
// fields are used without a test.
void PauseManager::Describe(Fields<PauseManager>& fields) {
    ModalWindow::Describe(fields);
    fields.Optional("buffsActiveList", &PauseManager::_buffsActiveList);
    fields.Optional("noBuffsNotice", &PauseManager::_noBuffsNotice);
    fields.Required("masterVolumeSlider", &PauseManager::_masterVolumeSlider);
    fields.Required("musicVolumeSlider", &PauseManager::_musicVolumeSlider);
    fields.Required("sfxVolumeSlider", &PauseManager::_sfxVolumeSlider);
    fields.Optional("pauseButton", &PauseManager::_pauseButton);
    fields.Required("mainMenuButton", &PauseManager::_mainMenuButton);
    fields.Required("lobbyButton", &PauseManager::_lobbyButton);
    fields.Required("resumeButton", &PauseManager::_resumeButton);
    fields.Required("achievementButton", &PauseManager::_achievementButton);
    fields.Action("OnPausePressed", &PauseManager::OnPausePressed);
}

void PauseManager::Start() {
    // Without a game or a player the entity stays null, and the buff list below is then empty.
    if (const auto& game = GameManager::Instance; game && game->GetPlayer())
        _buffableEntity = game->GetPlayer()->GetComponent<BuffableEntity>();

    _volumes.Load(_masterVolumeSlider, _musicVolumeSlider, _sfxVolumeSlider);

    if (PlayerInput::Instance)
        PlayerInput::Instance->OnTouchInputStateChanged.Subscribe(this, &PauseManager::RefreshPauseButton);
    Mediator::Instance->OnUIActive.Subscribe(this, &PauseManager::Mediator_OnUIActive);
    // The subscriptions above report only later changes, so the first state is set by hand.
    RefreshPauseButton();

    if (_pauseButton) _pauseButton->OnClick.Subscribe(this, &PauseManager::OnPausePressed);
    _resumeButton->OnClick.Subscribe(this, &PauseManager::OnResumePressed);
    _achievementButton->OnClick.Subscribe(this, &PauseManager::OnAchievementPressed);
    _lobbyButton->OnClick.Subscribe(this, &PauseManager::OnLobbyPressed);
    _mainMenuButton->OnClick.Subscribe(this, &PauseManager::OnMainMenuPressed);

    UpdateBuffVisual(_buffableEntity ? _buffableEntity->GetBuffSOList() : std::vector<const BuffSO*>{});

    // One of the two exits is offered: the lobby leads to the main menu, anywhere else leads back
    // to the lobby.
    const bool inLobby = DungeonPhaseManager::IsLobby();
    _lobbyButton->GetObject().SetActive(!inLobby);
    _mainMenuButton->GetObject().SetActive(inLobby);
    HideUIElement();
}

void PauseManager::OnDestroy() {
    if (_pauseButton) _pauseButton->OnClick.UnsubscribeAll(this);
    _resumeButton->OnClick.UnsubscribeAll(this);
    _achievementButton->OnClick.UnsubscribeAll(this);
    _lobbyButton->OnClick.UnsubscribeAll(this);
    _mainMenuButton->OnClick.UnsubscribeAll(this);
    if (Instance == this) Instance = nullptr;
}

Ref<Object> PauseManager::GetSelectedButtonJoystick() { return &_resumeButton->GetObject(); }

// Shows the button only under touch input and while the mediator reports no active UI; without a
// PlayerInput it counts as not touch. Both events lead here, since either half can change alone.
void PauseManager::RefreshPauseButton() {
    if (!_pauseButton) return;
    const bool touch = PlayerInput::Instance && PlayerInput::Instance->TouchInputState();
    _pauseButton->GetObject().SetActive(touch && !Mediator::Instance->UIActive());
}

void PauseManager::Mediator_OnUIActive(bool /*active*/) { RefreshPauseButton(); }

// Opening and closing

void PauseManager::OnPausePressed() {
    if (GameManager::Instance && GameManager::Instance->GameLogicStopped()) return;
    // A scene opens behind its curtain before anything has stopped the game. A pause then would hold the time that the
    // level's cutscene types its text on, under a cutscene that takes no pause.
    if (LoadingManager::Instance && LoadingManager::Instance->IsLoading()) return;
    // Without this a second press would run Show again on a window that is already open.
    if (IsOpen()) return;
    if (_pauseButton && _pauseButton->GetObject().IsActive()) Varnis::PressButton(*_pauseButton);
    Show();
}

// The sounds of the game are held before the window's own sound plays, which would be held with them otherwise.
void PauseManager::Show() {
    AudioManager::Instance->TogglePauseAudios(true);
    Open();
    gameIsPaused = true;
    if (GameManager::Instance) GameManager::Instance->GetPlayer()->StopActions(true);
    // Scaled time stands still from here until HideUIElement sets it back to 1.
    Time::SetScale(0);
    Input::SetCursorVisible(false);
    Input::SetCursorLock(CursorLock::None);
    OnPaused.Raise(gameIsPaused);
    Mediator::Instance->SetGameIsPaused(true);
}

void PauseManager::HideUIElement() {
    // The player is released only if CloseAtOnce returns true; the steps below run on each call.
    if (CloseAtOnce() && GameManager::Instance) GameManager::Instance->GetPlayer()->StopActions(false);
    Time::SetScale(1);
    // Kept because the flag is cleared before the sounds are handled. Only a real pause releases
    // them: a call with no pause before it finds false and leaves the audio as it is.
    const bool wasPaused = gameIsPaused;
    gameIsPaused = false;
    Input::SetCursorVisible(false);
    Input::SetCursorLock(ControllerManager::CursorOnResumeGame());
    if (wasPaused) AudioManager::Instance->TogglePauseAudios(false);
    OnPaused.Raise(gameIsPaused);
    Mediator::Instance->SetGameIsPaused(false);
}

void PauseManager::OnResumePressed() { Close(_resumeButton); }

void PauseManager::OnAchievementPressed() {
    // The pause ends first, so the achievement window opens with time running, and HideUIElement
    // does not change cursor or mediator after it has opened.
    Close(_achievementButton, [this] {
        HideUIElement();
        if (AchievementVisual::Instance) AchievementVisual::Instance->Show();
    });
}

void PauseManager::OnLobbyPressed() {
    Close(_lobbyButton, [this] {
        // The change of scene waits in the callback of the clouds, and HideUIElement sets time
        // running again right after they are asked for.
        CloudTransitionManager::Instance->ShowClouds(true, false, [] { GameManager::Instance->Lobby(); });
        HideUIElement();
    });
}

void PauseManager::OnMainMenuPressed() {
    Close(_mainMenuButton, [this] {
        CloudTransitionManager::Instance->ShowClouds(true, false, [] {
            // The save comes before the call that leaves for the menu; the way to the lobby makes
            // no such call here.
            PlayerLoadedManager::Instance->SavePlayerData(true);
            GameManager::Instance->MainMenu();
        });
        HideUIElement();
    });
}

void PauseManager::HandleOverlay(bool isOpen) {
    Log::Info("STARTED HANDLE OVERLAY: {}", isOpen ? "True" : "False");
    if (GamePlatform::IsMobile()) return;
    OnPausePressed();
    Log::Info("HandleOVERLAY isopen: {}", isOpen ? "True" : "False");
}

// Buffs

void PauseManager::UpdateBuffVisual(const std::vector<const BuffSO*>& buffs) {
    for (size_t i = 0; i < _buffsActiveList.size(); ++i) {
        const BuffsActive& slot = _buffsActiveList[i];
        // Every slot is written, so old entries vanish: with 4 slots and 2 buffs the last two are
        // emptied, and with 5 buffs the fifth has no slot and is not shown.
        const BuffSO* buff = i < buffs.size() ? buffs[i] : nullptr;
        slot._buffImage->SetEnabled(buff != nullptr);
        slot._buffImage->SetSprite(buff ? buff->VisualizeSprite() : nullptr);
        slot._buffText->SetText(buff ? LocalizationSystem::GetLocalizedText(buff->BuffDescription()) : "");
        // A slot without a buff takes no room in the list.
        slot._buffImage->GetObject().Parent()->SetActive(buff != nullptr);
    }
    if (_noBuffsNotice) _noBuffsNotice->SetActive(buffs.empty());
}

}  // namespace duskar

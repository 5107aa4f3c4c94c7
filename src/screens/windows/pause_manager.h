#pragma once

#include <vector>

#include "platform/core/event.h"
#include "screens/widgets/modal_window.h"
#include "screens/widgets/volume_slider_set.h"

namespace duskar {

class BuffableEntity;
class BuffSO;
class Button;
class Image;
class Slider;
class Text;

/// The pause window of the lobby and the dungeon: it freezes the game and offers to resume, the achievements, the way
/// out (to the lobby from a run, to the main menu from the lobby), the three volumes and the buffs held.
class PauseManager : public ModalWindow {
public:
    /// One slot of the buffs held.
    struct BuffsActive {
        static void Describe(Fields<BuffsActive>& fields);
        Ref<Image> _buffImage;
        Ref<Text> _buffText;
    };

    /// The places that a volume slider stops at.
    static constexpr int sliderSnapPoints = 10;

    static inline Ref<PauseManager> Instance;

    static void Describe(Fields<PauseManager>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

    /// The pause button, the pause action and a gamepad that goes away. Ignored while the game is frozen.
    void OnPausePressed();
    void OnResumePressed();
    void OnAchievementPressed();
    void OnLobbyPressed();
    void OnMainMenuPressed();

    /// Opens at once.
    void Show();
    /// Closes at once and lets the game go on.
    void HideUIElement() override;
    Ref<Object> GetSelectedButtonJoystick() override;

    void UpdateBuffVisual(const std::vector<const BuffSO*>& buffs);
    /// For an overlay of the platform over the game.
    void HandleOverlay(bool isOpen);

    bool GameIsPaused() const { return gameIsPaused; }

    Event<bool> OnPaused;

private:
    void RefreshPauseButton();
    void Mediator_OnUIActive(bool active);

    std::vector<BuffsActive> _buffsActiveList;
    /// Says in the empty list how buffs are had, while the player holds none.
    Ref<Object> _noBuffsNotice;
    Ref<Slider> _masterVolumeSlider;
    Ref<Slider> _musicVolumeSlider;
    Ref<Slider> _sfxVolumeSlider;
    Ref<Button> _pauseButton;
    bool gameIsPaused = false;
    Ref<Button> _mainMenuButton;
    Ref<Button> _lobbyButton;
    Ref<Button> _resumeButton;
    Ref<Button> _achievementButton;
    VolumeSliderSet _volumes{sliderSnapPoints, {ActionType::Highlight, {.withPitch = false, .volume = 0.15f}}};
    Ref<BuffableEntity> _buffableEntity;
};

}  // namespace duskar

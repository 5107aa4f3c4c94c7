#pragma once

#include <vector>

#include "platform/core/event.h"
#include "screens/widgets/modal_window.h"

namespace duskar {

class BuffableEntity;
class BuffSO;
class Button;
class Image;
class Slider;
class Text;
enum class AudioType;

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
    void MasterSlider_OnValueChanged(float value);
    void MusicSlider_OnValueChanged(float value);
    void SfxSlider_OnValueChanged(float value);
    void SnapVolume(Slider& slider, AudioType channel, float value, float& lastSnapped);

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
    float _volumeMaster = 1;
    float _volumeSfx = 1;
    float _volumeMusic = 1;
    Ref<BuffableEntity> _buffableEntity;
    float tmpSnappedSfxValue = 0;
    float tmpSnappedMusicValue = 0;
    float tmpSnappedMasterValue = 0;
};

}  // namespace duskar

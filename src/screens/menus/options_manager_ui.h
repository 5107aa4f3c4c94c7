#pragma once

#include <functional>

#include "framework/localization/language.h"
#include "platform/render/sprite.h"
#include "screens/widgets/modal_window.h"
#include "screens/widgets/volume_slider_set.h"

namespace duskar {

class Button;
class Slider;
struct PointerEvent;

/// The options of the main menu: the three volumes, the language and erasing all saved data. Closing it brings back
/// the main menu, and so does the back action at any time.
class OptionsManagerUI : public ModalWindow {
public:
    /// The places that a volume slider stops at.
    static constexpr int sliderSnapPoints = 15;

    enum class TriggerType { PointerEnter, Select };

    static inline Ref<OptionsManagerUI> Instance;

    static void Describe(Fields<OptionsManagerUI>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;
    void Update() override;

    void Show();
    /// At once, and shows the main menu.
    void Hide();
    void SetLanguage(Language language);
    /// Asks first.
    void ErasedData();
    void LoadAudio();

    static void AddEventTrigger(Object& target, TriggerType type, std::function<void()> callback);
    void TriggerHighlightSound(const PointerEvent& event);
    void TriggerHighlightSFX();

    /// The back action never closes it.
    void HideUIElement() override {}

private:
    void OnBackPressed();
    void OnSpanishPressed() { SetLanguage(Language::SPANISH); }
    void OnEnglishPressed() { SetLanguage(Language::ENGLISH); }
    void OnEraseCancelled();
    void OnEraseAccepted();
    /// The button of the language in use wears the chosen look.
    void ShowChosenLanguage();

    Ref<Button> _backButton;
    Ref<Button> _erasedDataButton;
    Ref<Button> _spanishButton;
    Ref<Button> _englishButton;
    Ref<Slider> _masterVolumeSlider;
    Ref<Slider> _musicVolumeSlider;
    Ref<Slider> _sfxVolumeSlider;
    SpritePtr _chosenLanguageSprite;
    SpritePtr _languageSprite;
    VolumeSliderSet _volumes{sliderSnapPoints, {ActionType::MoveUI, {.volume = 0.75f}}};
};

}  // namespace duskar

/*
 * Runs the options window: volumes, language, erasing the player's data and the way back to the
 * menu. Start loads the sliders, connects the buttons and ends by hiding the window, which brings
 * up the menu. Update handles the back action, either for this window or for the erase question on
 * top of it. The erase button's interactable state doubles as the sign that this question is open,
 * so each answer has to restore it.
 */
#include "screens/menus/options_manager_ui.h"

#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/assets/fields.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/pointer_trigger.h"
#include "platform/ui/widgets/slider.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/menus/menu_manager.h"

namespace duskar {
namespace {

using Varnis::MessagePopupUIBase;

constexpr float HIGHLIGHT_VOLUME = 0.75f;
constexpr int ERASE_HEADER_SIZE = 56;

}  // namespace

void OptionsManagerUI::Describe(Fields<OptionsManagerUI>& fields) {
    ModalWindow::Describe(fields);
    fields.Required("backButton", &OptionsManagerUI::_backButton);
    fields.Required("erasedDataButton", &OptionsManagerUI::_erasedDataButton);
    fields.Required("spanishButton", &OptionsManagerUI::_spanishButton);
    fields.Required("englishButton", &OptionsManagerUI::_englishButton);
    fields.Optional("chosenLanguageSprite", &OptionsManagerUI::_chosenLanguageSprite);
    fields.Required("masterVolumeSlider", &OptionsManagerUI::_masterVolumeSlider);
    fields.Required("musicVolumeSlider", &OptionsManagerUI::_musicVolumeSlider);
    fields.Required("sfxVolumeSlider", &OptionsManagerUI::_sfxVolumeSlider);
    fields.Action("TriggerHighlightSFX", &OptionsManagerUI::TriggerHighlightSFX);
}

void OptionsManagerUI::Start() {
    LoadAudio();
    _backButton->OnClick.Subscribe(this, &OptionsManagerUI::OnBackPressed);
    _erasedDataButton->OnClick.Subscribe(this, &OptionsManagerUI::ErasedData);
    _spanishButton->OnClick.Subscribe(this, &OptionsManagerUI::OnSpanishPressed);
    _englishButton->OnClick.Subscribe(this, &OptionsManagerUI::OnEnglishPressed);
    ShowChosenLanguage();
    // Comes last, once sliders, buttons and language pictures are ready. It needs MenuManager's
    // Instance, which is set in OnCreate.
    Hide();
}

void OptionsManagerUI::Update() {
    if (!Input::Action("Cancel").pressed) return;
    // A question on top takes the back action for itself; that of erasing, as its "no".
    if (MessagePopupUIBase::Instance && MessagePopupUIBase::Instance->IsShown()) {
        // The disabled erase button tells that the popup is the erase question, which is then
        // cancelled so that the button works again. For other popups this window does nothing and
        // stays open.
        if (!_erasedDataButton->IsInteractable()) OnEraseCancelled();
        return;
    }
    Hide();
}

void OptionsManagerUI::Show() { Open(); }

void OptionsManagerUI::Hide() {
    // Closes this window before the menu opens, as the two take turns on the screen.
    CloseAtOnce();
    MenuManager::Instance->Show();
}

void OptionsManagerUI::OnBackPressed() {
    // The button's close ends in Hide, because closing alone would not bring the menu back.
    Close(_backButton, [this] { Hide(); });
}

void OptionsManagerUI::SetLanguage(Language language) {
    // The language is changed first, since ShowChosenLanguage reads the current one back to decide
    // which button to mark.
    LocalizationSystem::SetNewLanguage(language);
    ShowChosenLanguage();
}

void OptionsManagerUI::ShowChosenLanguage() {
    if (!_chosenLanguageSprite) return;
    const Language current = LocalizationSystem::GetCurrentLang();
    for (const auto& [button, language] :
         {std::pair{_spanishButton, Language::SPANISH}, std::pair{_englishButton, Language::ENGLISH}}) {
        const auto image = button->GetComponent<Image>();
        if (!image) continue;
        // Keeps the ordinary picture from the first button that has an image, and must do so
        // before the next line overwrites it. With Spanish chosen, the Spanish button's own
        // picture is stored, then replaced by the chosen one, and the English button receives the
        // stored picture. Both buttons thus share one ordinary picture.
        if (!_languageSprite) _languageSprite = image->GetSprite();
        image->SetSprite(language == current ? _chosenLanguageSprite : _languageSprite);
    }
}

// Audio

void OptionsManagerUI::LoadAudio() {
    _volumes.Load(_masterVolumeSlider, _musicVolumeSlider, _sfxVolumeSlider);
    for (const Ref<Slider>& slider : {_masterVolumeSlider, _musicVolumeSlider, _sfxVolumeSlider}) {
        // The sound answers both the pointer and selection without one, as with a joystick. These
        // subscriptions add up, so LoadAudio is meant to run once, from Start.
        AddEventTrigger(slider->GetObject(), TriggerType::PointerEnter, [this] { TriggerHighlightSFX(); });
        AddEventTrigger(slider->GetObject(), TriggerType::Select, [this] { TriggerHighlightSFX(); });
    }
}

void OptionsManagerUI::AddEventTrigger(Object& target, TriggerType type, std::function<void()> callback) {
    // Both calls for a slider use the same trigger component, which is added on the first call if
    // the slider has none.
    PointerTrigger& trigger = *target.GetOrAddComponent<PointerTrigger>();
    switch (type) {
        case TriggerType::PointerEnter:
            // This event passes pointer data that the callback does not take, so a small wrapper
            // drops it. The selection event below takes the callback as it is.
            trigger.OnEnter.Subscribe(&trigger, [callback = std::move(callback)](const PointerEvent&) { callback(); });
            break;
        case TriggerType::Select: trigger.OnSelect.Subscribe(&trigger, std::move(callback)); break;
    }
}

void OptionsManagerUI::TriggerHighlightSound(const PointerEvent& /*event*/) { TriggerHighlightSFX(); }

void OptionsManagerUI::TriggerHighlightSFX() {
    AudioManager::PlaySound(ActionType::Highlight, {.volume = HIGHLIGHT_VOLUME});
}

// Erasing

void OptionsManagerUI::ErasedData() {
    // Disabled until an answer arrives, which prevents a second question and lets Update recognise
    // this one.
    _erasedDataButton->SetInteractable(false);
    // The popup is shared with other questions, so it is restarted before being filled. It has no
    // close button: both answers, and the back action through Update, end in a handler that
    // enables the erase button again.
    MessagePopupUIBase::Instance->RestartPopup()
        .UpdateHeaderContent(LocalizationSystem::GetLocalizedText("_ATTENTION"), ERASE_HEADER_SIZE, false)
        .UpdateVerticalContent("", LocalizationSystem::GetLocalizedText("_DELETEALLDATA"),
                               {.activeTitle = false, .activeDescription = true})
        .UpdateBottom(LocalizationSystem::GetLocalizedText("_CANCEL"), LocalizationSystem::GetLocalizedText("_ACCEPT"))
        .HasCloseButton(false)
        .OnClickNegativeButton([this] { OnEraseCancelled(); })
        .OnClickPositiveButton([this] { OnEraseAccepted(); })
        .Show();
}

// Reached from the negative button and from the back action in Update; no data is touched.
void OptionsManagerUI::OnEraseCancelled() {
    MessagePopupUIBase::Instance->HideUIElement();
    _erasedDataButton->SetInteractable(true);
}

void OptionsManagerUI::OnEraseAccepted() {
    MessagePopupUIBase::Instance->HideUIElement();
    // The data is reset only on this path, after the question has gone, and the button is enabled
    // once the reset has returned.
    PlayerLoadedManager::Instance->ResetPlayerData();
    _erasedDataButton->SetInteractable(true);
}

}  // namespace duskar

/*
 * Puts tweens into the steps that the base popup leaves open: appearing, disappearing and playing
 * a click. The base still keeps the listeners and the shown state, and decides when each step
 * runs.
 */
#include "framework/ui_toolkit/popup/message_popup_ui.h"

#include "framework/ui_toolkit/tweeners/better_tweener_ui.h"
#include "framework/ui_toolkit/tweeners/button_press.h"
#include "platform/assets/fields.h"

namespace duskar::Varnis {

void MessagePopupUI::Describe(Fields<MessagePopupUI>& fields) {
    MessagePopupUIBase::Describe(fields);
    fields.Required("tweenerUI", &MessagePopupUI::tweenerUI);
}

void MessagePopupUI::Show() {
    parent->SetActive(true);
    // The tween starts before the base raises `OnPopupActive`, so its subscribers find it under
    // way.
    tweenerUI->Show();
    MessagePopupUIBase::Show();
}

void MessagePopupUI::Disappear() { tweenerUI->Disable(*parent); }

// `work` must run in the end: it alone clears `_clicked`, which blocks further clicks.
void MessagePopupUI::PlayClick(Button& button, Action work) { PressButton(button, std::move(work)); }

MessagePopupUIBase& MessagePopupUI::RestartPopup() {
    // Otherwise the follow-up tweener of the last use would stay set.
    return MessagePopupUIBase::RestartPopup().NextTweenerToAnimate(nullptr);
}

MessagePopupUIBase& MessagePopupUI::SetPreset(const PresetTweenerSO* presetTweenerSO) {
    // `Initialize` looks the default up, so it is null before `Start`.
    actualPresetTweener = presetTweenerSO ? presetTweenerSO : _defaultPresetTweener;
    tweenerUI->SetPreset(actualPresetTweener);
    return *this;
}

MessagePopupUIBase& MessagePopupUI::NextTweenerToAnimate(Ref<BetterTweenerUI> nextBetterTweenerUI) {
    // Other kinds of tweener ignore the request.
    if (const auto tweener = tweenerUI.As<BetterTweenerUI>()) {
        tweener->SetActivateTweenerUIOnComplete(std::move(nextBetterTweenerUI));
    }
    return *this;
}

}  // namespace duskar::Varnis

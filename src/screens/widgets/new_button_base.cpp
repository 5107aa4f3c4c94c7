/*
 * Adds focus events and sounds to the platform's button, after the base has handled each input.
 * Leaving and deselecting raise their events even on a disabled button, so listeners can always
 * drop their focus look.
 */
#include "screens/widgets/new_button_base.h"

#include "framework/audio/audio_manager.h"

namespace duskar {

void NewButtonBase::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    if (!IsInteractable()) return;
    OnEnterAction.Raise();
    AudioManager::PlaySound(ActionType::Highlight);
}

void NewButtonBase::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    OnExitAction.Raise();
}

void NewButtonBase::OnSelect() {
    Button::OnSelect();
    if (!IsInteractable()) return;
    OnSelectAction.Raise();
    AudioManager::PlaySound(ActionType::Highlight);
}

void NewButtonBase::OnDeselect() {
    Button::OnDeselect();
    OnDeselectAction.Raise();
}

void NewButtonBase::OnPointerClick(const PointerEvent& event) {
    // Tested before the base runs, so a click that disables the button still sounds.
    if (!IsInteractable()) return;
    Button::OnPointerClick(event);
    AudioManager::PlaySound(ActionType::ClickUI);
}

}  // namespace duskar

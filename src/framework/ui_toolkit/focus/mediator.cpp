/*
 * Keeps the open panels in a vector whose back is the top. Pushes and removals that change it both
 * end in `AnnounceChange`, which moves the selection first and then raises the events, so
 * listeners find the stack and the selection up to date.
 */
#include "framework/ui_toolkit/focus/mediator.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/ui/ui.h"

namespace duskar::Varnis {

void Mediator::OnCreate() { Instance = this; }

void Mediator::OnAppFocus(bool focused) {
    if (focused) {
        // Panels can still be open here, as a paused game keeps them when focus is lost.
        StartRoutine(IRestoreSelection());
    } else {
        HideAllActiveElements();
    }
}

Routine Mediator::IRestoreSelection() {
    co_await NextFrame();
    SelectActiveElement();
}

void Mediator::AddActiveElement(const Ref<IUIElement>& activeElement) {
    if (!activeElement || IsElementActive(activeElement.Get())) return;
    _activeElements.push_back(activeElement);
    AnnounceChange();
}

void Mediator::RemoveActiveElement(const Ref<IUIElement>& activeElement) {
    if (std::erase(_activeElements, activeElement) > 0) AnnounceChange();
}

void Mediator::AnnounceChange() {
    // A panel that was destroyed while open must not hold the game's controls for ever.
    std::erase_if(_activeElements, [](const Ref<IUIElement>& element) { return !element; });
    SelectActiveElement();
    OnLastActiveElementHasChanged.Raise(LastActiveElement());
    // `exchange` stores the new state and returns the old one, so the event is raised only when
    // they differ. The first panel compares false with true and raises; a second compares true
    // with true and does not.
    if (std::exchange(_uiActive, UIActive()) != UIActive()) OnUIActive.Raise(_uiActive);
}

bool Mediator::IsElementActive(const IUIElement* element) const {
    return std::ranges::find(_activeElements, element, &Ref<IUIElement>::Get) != _activeElements.end();
}

// `back()` on an empty vector is undefined, hence the test.
Ref<IUIElement> Mediator::LastActiveElement() const { return UIActive() ? _activeElements.back() : nullptr; }

void Mediator::SelectActiveElement() { SelectActiveElement(LastActiveElement()); }

void Mediator::SelectActiveElement(const Ref<IUIElement>& lastActive) {
    if (!Device::IsPhone()) UI::Select(lastActive ? lastActive->GetSelectedButtonJoystick() : nullptr);
}

void Mediator::HideAllActiveElements() {
    if (Device::IsPhone() || _gameIsPaused) return;
    // Top first, from a copy: hiding one takes it off the stack.
    const std::vector<Ref<IUIElement>> stacked(_activeElements.rbegin(), _activeElements.rend());
    for (const Ref<IUIElement>& element : stacked) {
        // Hiding one panel may have closed or destroyed others from the copy, so each is checked
        // again.
        if (element && IsElementActive(element.Get())) element->HideUIElement();
    }
}

}  // namespace duskar::Varnis

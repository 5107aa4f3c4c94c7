/*
 * Opens and closes a window by switching its layout, playing its tween and keeping its place on
 * the Mediator's focus stack. Close plays the hide tween and then hands over to a callback, while
 * CloseAtOnce does the actual hiding and leaves the stack. `_isClosing` holds off a second Close
 * in between.
 */
#include "screens/widgets/modal_window.h"

#include "framework/audio/audio_manager.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/tweeners/better_tweener_ui.h"
#include "platform/assets/fields.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"

namespace duskar {

using Varnis::Mediator;

void ModalWindow::Describe(Fields<ModalWindow>& fields) {
    fields.Required("layout", &ModalWindow::_layout);
    fields.Optional("windowBetterTweenerUI", &ModalWindow::_windowBetterTweenerUI);
    fields.Optional("firstSelected", &ModalWindow::_firstSelected);
}

bool ModalWindow::IsOpen() const { return Mediator::Instance && Mediator::Instance->IsElementActive(this); }

bool ModalWindow::Open(Varnis::Action onShown) {
    // Read before the window is added, after which IsOpen would be true in any case.
    const bool joins = !IsOpen();
    SetClosing(false);
    _layout->SetActive(true);
    Mediator::Instance->AddActiveElement(this);
    Mediator::Instance->SelectActiveElement();  // a window that was closing has lost its selection
    AudioManager::PlaySound(ActionType::ShowUI);

    if (const auto tweener = WindowTweener()) {
        tweener->Show();
        if (onShown) tweener->OnComplete(std::move(onShown));
    } else if (onShown) {
        onShown();
    }
    return joins;
}

void ModalWindow::Close(const Ref<Button>& pressed, Varnis::Action onHidden) {
    if (_isClosing || !_layout->IsActive()) return;
    // Goes through the virtual method, so that a window's own clean-up runs.
    if (!onHidden) onHidden = [this] { HideUIElement(); };
    if (pressed) Varnis::PressButton(*pressed);

    const auto tweener = WindowTweener();
    if (!tweener) return onHidden();
    SetClosing(true);
    tweener->Disable([tweener, onHidden = std::move(onHidden)] {
        tweener->SwapDirection();
        onHidden();
    });
}

bool ModalWindow::CloseAtOnce() {
    const bool wasOpen = IsOpen();
    if (const auto tweener = WindowTweener()) tweener->Stop();
    // Gives the pointer back to the layout, or the next opening would find it still blocked.
    SetClosing(false);
    _layout->SetActive(false);
    Mediator::Instance->RemoveActiveElement(this);
    return wasOpen;
}

Ref<Varnis::BetterTweenerUI> ModalWindow::WindowTweener() const {
    // May be null, in which case opening and closing take effect at once.
    return _windowBetterTweenerUI ? _windowBetterTweenerUI : _layout->GetComponent<Varnis::BetterTweenerUI>();
}

void ModalWindow::SetClosing(bool closing) {
    _isClosing = closing;
    _layout->GetOrAddComponent<CanvasGroup>()->SetTakesPointer(!closing);
    // Clears the selection only when it lies in this layout; one elsewhere is kept.
    if (closing && UI::Selected() && UI::Selected()->IsUnder(*_layout)) UI::Select(nullptr);
}

}  // namespace duskar

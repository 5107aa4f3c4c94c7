#include "framework/ui_toolkit/popup/popup_listener.h"

#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"

namespace duskar::Varnis {

void PopupListener::OnEnable() {
    MessagePopupUIBase::Instance->OnPopupActive.Subscribe(this, &PopupListener::Popup_OnPopupActive);
    MessagePopupUIBase::Instance->OnPopupInactive.Subscribe(this, &PopupListener::Popup_OnPopupInactive);
}

void PopupListener::Popup_OnPopupActive() {
    Mediator::Instance->AddActiveElement(MessagePopupUIBase::Instance);
    // A message that replaces another is stacked already, but may have other buttons.
    Mediator::Instance->SelectActiveElement();
}

void PopupListener::Popup_OnPopupInactive() { Mediator::Instance->RemoveActiveElement(MessagePopupUIBase::Instance); }

}  // namespace duskar::Varnis

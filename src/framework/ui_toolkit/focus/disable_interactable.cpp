/*
 * Finds the panel around the button once, at `Start`, and from then on compares it with the new
 * top at each change that the `Mediator` announces.
 */
#include "framework/ui_toolkit/focus/disable_interactable.h"

#include "framework/ui_toolkit/focus/mediator.h"
#include "platform/ui/widgets/button.h"

namespace duskar::Varnis {

void DisableInteractable::Start() {
    _parent = GetObject().GetComponentInParent<IUIElement>();
    if (!Mediator::Instance) return;
    Mediator::Instance->OnLastActiveElementHasChanged.Subscribe(
        this, &DisableInteractable::Mediator_OnLastActiveElementHasChanged);
}

void DisableInteractable::Mediator_OnLastActiveElementHasChanged(const Ref<IUIElement>& top) {
    // Outside any panel `_parent` is empty, so such a button works only while the stack is empty.
    const bool interactable = !top || top == _parent;
    GetComponent<Button>()->SetInteractable(interactable);
    if (const auto follower = GetComponent<IInteractable>()) follower->ToggleInteractable(interactable);
}

}  // namespace duskar::Varnis

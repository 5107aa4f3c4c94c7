#include "platform/ui/canvas_group.h"

#include "platform/assets/fields.h"
#include "platform/ui/widgets/selectable.h"

namespace duskar {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Optional("alpha", &CanvasGroup::SetAlpha);
    fields.Optional("interactable", &CanvasGroup::_interactable);
    fields.Optional("takesPointer", &CanvasGroup::_takesPointer);
}

void CanvasGroup::SetInteractable(bool interactable) {
    _interactable = interactable;
    for (const auto& control : GetObject().GetComponentsInChildren<Selectable>()) control->RefreshLook();
}

}  // namespace duskar

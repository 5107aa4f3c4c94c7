/*
 * Raises `OnClick` for clicks and submits alike, and drops both while the button is disabled or
 * not interactable.
 */
#include "platform/ui/widgets/button.h"

#include "platform/assets/fields.h"

namespace duskar {

void Button::Describe(Fields<Button>& fields) {
    Selectable::Describe(fields);
    fields.Optional("onClick", &Button::OnClick);
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Raise();
}

}  // namespace duskar

/*
 * Gives the label a colour at each pointer or selection event, after NewButtonBase has raised its
 * events and played its sounds. No state is kept: the latest event alone decides the colour.
 */
#include "screens/widgets/new_button_base_options.h"

#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"

namespace duskar {

void NewButtonBaseOptions::Describe(Fields<NewButtonBaseOptions>& fields) {
    // Adds the inherited fields, which this method would otherwise hide.
    NewButtonBase::Describe(fields);
    fields.Required("buttonText", &NewButtonBaseOptions::_buttonText);
    fields.Optional("colorNormal", &NewButtonBaseOptions::_colorNormal);
    fields.Optional("colorHighlighted", &NewButtonBaseOptions::_colorHighlighted);
    fields.Optional("colorPressed", &NewButtonBaseOptions::_colorPressed);
    fields.Optional("colorSelected", &NewButtonBaseOptions::_colorSelected);
}

void NewButtonBaseOptions::OnPointerEnter(const PointerEvent& event) {
    NewButtonBase::OnPointerEnter(event);
    _buttonText->SetColor(_colorHighlighted);
}

void NewButtonBaseOptions::OnPointerExit(const PointerEvent& event) {
    NewButtonBase::OnPointerExit(event);
    // Also applies while the button is still selected, as the selection is not looked at here.
    _buttonText->SetColor(_colorNormal);
}

void NewButtonBaseOptions::OnSelect() {
    NewButtonBase::OnSelect();
    _buttonText->SetColor(_colorSelected);
}

void NewButtonBaseOptions::OnDeselect() {
    NewButtonBase::OnDeselect();
    _buttonText->SetColor(_colorNormal);
}

void NewButtonBaseOptions::OnPointerClick(const PointerEvent& event) {
    NewButtonBase::OnPointerClick(event);
    // Stays until the next pointer or selection event, since no timer sets it back.
    _buttonText->SetColor(_colorPressed);
}

}  // namespace duskar

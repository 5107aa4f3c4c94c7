/*
 * Binds the popup's scene parts to their authored fields and fills, shows and colours them. Each
 * group only holds references, so its operations are const: what they change is the scene objects.
 * Visibility is kept there too, on the rows of texts and images and on a button's own object.
 */
#include "framework/ui_toolkit/popup/popup_parts.h"

#include "platform/assets/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_input.h"

namespace duskar::Varnis {

void PopupHeader::Describe(Fields<PopupHeader>& fields) {
    fields.Required("layout", &PopupHeader::layout);
    fields.Required("titleText", &PopupHeader::titleText);
    fields.Required("background", &PopupHeader::background);
    fields.Required("closePopupButton", &PopupHeader::closePopupButton);
}

void PopupContent::Describe(Fields<PopupContent>& fields) {
    fields.Required("layout", &PopupContent::layout);
    fields.Required("titleText", &PopupContent::titleText);
    fields.Required("descriptionText", &PopupContent::descriptionText);
    fields.Optional("image", &PopupContent::image);
    fields.Optional("imageTransform", &PopupContent::imageTransform);
}

void PopupContent::SetTexts(std::string title, std::string description) const {
    titleText->SetText(std::move(title));
    descriptionText->SetText(std::move(description));
}

// Acts on the parents, so whatever else stands in a row goes with its text. SetTexts leaves the
// rows alone: an empty title keeps its row until this gets false for it.
void PopupContent::ShowRows(bool title, bool description) const {
    titleText->GetObject().Parent()->SetActive(title);
    descriptionText->GetObject().Parent()->SetActive(description);
}

void PopupContent::SetImage(SpritePtr sprite) const {
    // Tests the sprite before the move below hands it on.
    imageTransform->SetActive(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

void PopupButton::Describe(Fields<PopupButton>& fields) {
    fields.Required("button", &PopupButton::button);
    fields.Required("text", &PopupButton::text);
}

void PopupButton::Toggle(bool shown) const { button->GetObject().SetActive(shown); }

void PopupButton::SetText(std::string label) const {
    // Has to come before the move, which leaves the label's content unspecified. A label that is
    // not empty also undoes an earlier `Toggle(false)`.
    Toggle(!label.empty());
    text->SetText(std::move(label));
}

void PopupButton::SetColors(ButtonColors colors) const {
    button->TargetImage()->SetColor(colors.button);
    text->SetColor(colors.text);
}

void PopupInput::Describe(Fields<PopupInput>& fields) {
    fields.Required("titleText", &PopupInput::titleText);
    fields.Required("inputField", &PopupInput::inputField);
}

}  // namespace duskar::Varnis

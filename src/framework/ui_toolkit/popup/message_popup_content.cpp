// What the message popup shows: its parts, its texts and its colours.

#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "framework/ui_toolkit/popup/pick_color.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/text_format.h"
#include "platform/ui/widgets/button.h"

namespace duskar::Varnis {
namespace {

using Self = MessagePopupUIBase;

// The vertical, newsletter and rate layouts put this cap on their title, the horizontal one on its
// description. The shop and forms layouts set no cap.
constexpr int MAX_VISIBLE_CHARACTERS = 400;
// The newsletter's two text colours are fixed here instead of coming from `PickColor`, so a change
// to the scene's palette leaves them as they are. Its background still follows the palette.
constexpr Color NEWSLETTER_TITLE_COLOR = Color::FromBytes(0x94, 0x59, 0xDE);
constexpr Color NEWSLETTER_DESCRIPTION_COLOR = Color::FromBytes(0x68, 0x68, 0x68);

// The common step of every layout that has a title and a description. The rows follow the flags in
// `options`, not the texts, so a caller that wants an empty text to lose its row has to pass false
// for it, as `ShowMessage` does.
void Fill(const PopupContent& content, std::string title, std::string description, PopupContentOptions options) {
    content.SetTexts(std::move(title), std::move(description));
    content.ShowRows(options.activeTitle, options.activeDescription);
    // A layout may come without an image part. A sprite given for such a layout is dropped here.
    if (content.image) content.SetImage(std::move(options.image));
}

}  // namespace

// Parts

Self& MessagePopupUIBase::TogglePositiveButton(bool toggle) {
    positive.Toggle(toggle);
    return *this;
}

Self& MessagePopupUIBase::ToggleNegativeButton(bool toggle) {
    negative.Toggle(toggle);
    return *this;
}

Self& MessagePopupUIBase::ToggleAlternativeButton(bool toggle) {
    alternative.Toggle(toggle);
    return *this;
}

// Switches the whole row and leaves the state of the single buttons alone. `UpdateBottom` ends by
// turning the row on, so `HasBottom(false)` has to come after it in a chain. `RestartPopup` does
// not turn the row back on.
Self& MessagePopupUIBase::HasBottom(bool hasBottom) {
    bottomLayout->SetActive(hasBottom);
    return *this;
}

// `UpdateHeaderContent` turns the header on again, so a chain that wants no header calls this
// after it.
Self& MessagePopupUIBase::HasHeader(bool hasHeader) {
    header.layout->SetActive(hasHeader);
    return *this;
}

// This only shows the button. Its click is ignored until `OnClickClosePopupButton` has added a
// listener, even an empty one.
Self& MessagePopupUIBase::HasCloseButton(bool hasCloseButton) {
    header.closePopupButton->GetObject().SetActive(hasCloseButton);
    return *this;
}

// Each layout is compared with the one type given, so showing one hides the other five. A new
// `ContentType` needs its own line here, or its layout would stay as it was.
Self& MessagePopupUIBase::ToggleContents(ContentType contentType) {
    verticalContent.layout->SetActive(contentType == ContentType::Vertical);
    horizontalContent.layout->SetActive(contentType == ContentType::Horizontal);
    shopContent.layout->SetActive(contentType == ContentType::Shop);
    rateContent.layout->SetActive(contentType == ContentType::Rate);
    formsContentLayout->SetActive(contentType == ContentType::Forms);
    newsletterContent.layout->SetActive(contentType == ContentType::Newsletter);
    return *this;
}

// Texts

Self& MessagePopupUIBase::UpdateHeaderContent(std::string titleText, int textSize, bool autoSize) {
    // The test comes before the move on the next line, which leaves `titleText` with no value to
    // rely on. An empty title hides the object that holds the text, while the header itself is
    // still shown.
    header.titleText->GetObject().Parent()->SetActive(!titleText.empty());
    header.titleText->SetText(std::move(titleText));
    header.titleText->SetFontSize(static_cast<float>(textSize));
    header.titleText->SetAutoSize(autoSize);
    return HasHeader(true);
}

// Like the other content updates, this one also switches to its layout, so the last such call in a
// chain decides what is seen. Vertical followed by shop shows the shop; the vertical texts stay
// set but hidden.
Self& MessagePopupUIBase::UpdateVerticalContent(std::string titleText, std::string descriptionText,
                                                PopupContentOptions options) {
    Fill(verticalContent, std::move(titleText), std::move(descriptionText), std::move(options));
    verticalContent.titleText->SetMaxVisibleCharacters(MAX_VISIBLE_CHARACTERS);
    return ToggleContents(ContentType::Vertical);
}

Self& MessagePopupUIBase::UpdateHorizontalContent(std::string titleText, std::string descriptionText,
                                                  PopupContentOptions options) {
    Fill(horizontalContent, std::move(titleText), std::move(descriptionText), std::move(options));
    horizontalContent.descriptionText->SetMaxVisibleCharacters(MAX_VISIBLE_CHARACTERS);
    return ToggleContents(ContentType::Horizontal);
}

Self& MessagePopupUIBase::UpdateNewsletterContent(std::string titleText, std::string descriptionText,
                                                  PopupContentOptions options) {
    Fill(newsletterContent, std::move(titleText), std::move(descriptionText), std::move(options));
    newsletterContent.titleText->SetMaxVisibleCharacters(MAX_VISIBLE_CHARACTERS);
    return ToggleContents(ContentType::Newsletter);
}

Self& MessagePopupUIBase::UpdateRateContent(std::string titleText, std::string descriptionText,
                                            PopupContentOptions options) {
    Fill(rateContent, std::move(titleText), std::move(descriptionText), std::move(options));
    rateContent.titleText->SetMaxVisibleCharacters(MAX_VISIBLE_CHARACTERS);
    return ToggleContents(ContentType::Rate);
}

Self& MessagePopupUIBase::UpdateShopContent(std::string titleText, std::string descriptionText, float price,
                                            int quantity, SpritePtr image) {
    // The options name only the image, so both flags keep their default of true and the title and
    // description rows are asked for even when a text is empty.
    Fill(shopContent, std::move(titleText), std::move(descriptionText), {.image = std::move(image)});
    // Price and quantity are written once per call. A listener on the decrease or increase button
    // has to write the new amount itself, for instance by calling this method again.
    shopItemPriceText->SetText(FormatText("{0:00.00}", price));
    shopItemQuantityText->SetText(FormatText("{0:00}", quantity));
    return ToggleContents(ContentType::Shop);
}

Self& MessagePopupUIBase::UpdateFormsContent(std::array<std::string, POPUP_INPUT_COUNT> labels) {
    // Labels go to the inputs by index. `at` throws if the scene lists fewer than
    // `POPUP_INPUT_COUNT` inputs; further ones keep their labels.
    for (size_t i = 0; i < labels.size(); ++i) inputs.at(i).titleText->SetText(std::move(labels[i]));
    return ToggleContents(ContentType::Forms);
}

// Leaves the visible layout alone, unlike `UpdateFormsContent`, which lets `RestartPopup` call it
// for a popup that shows no form. For the same reason the inputs must be there in every popup,
// whatever it shows.
Self& MessagePopupUIBase::UpdateFormsInputContentType(std::array<InputContentType, POPUP_INPUT_COUNT> types) {
    for (size_t i = 0; i < types.size(); ++i) inputs.at(i).inputField->SetContentType(types[i]);
    return *this;
}

Self& MessagePopupUIBase::UpdateBottom(std::string negativeText, std::string positiveText,
                                       std::string alternativeText) {
    // The parameters run negative, positive, alternative. With the third left at its default, a
    // two-button popup also hides an alternative button that an earlier use had shown.
    negative.SetText(std::move(negativeText));
    positive.SetText(std::move(positiveText));
    alternative.SetText(std::move(alternativeText));
    return HasBottom(true);
}

// Colours

void MessagePopupUIBase::ResetColors() {
    // The background image is shared, and each of the content updates below paints it again. They
    // all pass `body`, so their order does not matter; with differing colours the last call would
    // win.
    const Color body = PickColor::BackgroundColor();
    const Color heading = PickColor::HeaderTitleColor();
    const Color title = PickColor::VerticalContentTitleColor();
    const Color description = PickColor::VerticalContentDescriptionColor();

    UpdateHeaderColors(heading, PickColor::HeaderBackgroundColor());
    UpdateHorizontalContentColors(body, PickColor::HorizontalContentTitleColor(),
                                  PickColor::HorizontalContentDescriptionColor());
    UpdateVerticalContentColors(body, title, description);
    UpdateColorsBottom({PickColor::NegativeButtonColor(), PickColor::NegativeButtonTextColor()},
                       {PickColor::PositiveButtonColor(), PickColor::PositiveButtonTextColor()},
                       {PickColor::AlternativeButtonColor(), PickColor::AlternativeButtonTextColor()});
    UpdateShopContentColors(body, title, description, PickColor::PriceTitleColor(),
                            {PickColor::DecreaseButtonColor(), PickColor::DecreaseTextColor()},
                            {PickColor::IncreaseButtonColor(), PickColor::IncreaseTextColor()});
    UpdateRateContentColors(body, title, description);
    // One colour for each input label. Should `POPUP_INPUT_COUNT` grow, this list must grow too,
    // since the array would fill the missing places with default colours without a compile error.
    UpdateFormsContentColors(body, {heading, heading, heading, heading});
    UpdateNewsletterContentColors(body, NEWSLETTER_TITLE_COLOR, NEWSLETTER_DESCRIPTION_COLOR);
}

// `background` belongs to the popup, not to `content`. Recolouring a hidden layout therefore
// changes what is seen behind the visible one, so a chain should colour the layout it shows last.
Self& MessagePopupUIBase::Recolor(const PopupContent& content, Color backgroundColor, Color titleColor,
                                  Color descriptionColor) {
    background->SetColor(backgroundColor);
    content.titleText->SetColor(titleColor);
    content.descriptionText->SetColor(descriptionColor);
    return *this;
}

// The header has a background of its own, which the content colours do not touch.
Self& MessagePopupUIBase::UpdateHeaderColors(Color titleTextColor, Color backgroundColor) {
    header.titleText->SetColor(titleTextColor);
    header.background->SetColor(backgroundColor);
    return *this;
}

Self& MessagePopupUIBase::UpdateVerticalContentColors(Color backgroundColor, Color titleColor, Color descriptionColor) {
    return Recolor(verticalContent, backgroundColor, titleColor, descriptionColor);
}

Self& MessagePopupUIBase::UpdateHorizontalContentColors(Color backgroundColor, Color titleColor,
                                                        Color descriptionColor) {
    return Recolor(horizontalContent, backgroundColor, titleColor, descriptionColor);
}

Self& MessagePopupUIBase::UpdateNewsletterContentColors(Color backgroundColor, Color titleColor,
                                                        Color descriptionColor) {
    return Recolor(newsletterContent, backgroundColor, titleColor, descriptionColor);
}

Self& MessagePopupUIBase::UpdateRateContentColors(Color backgroundColor, Color titleColor, Color descriptionColor) {
    return Recolor(rateContent, backgroundColor, titleColor, descriptionColor);
}

Self& MessagePopupUIBase::UpdateShopContentColors(Color backgroundColor, Color titleColor, Color descriptionColor,
                                                  Color priceColor, ButtonColors decreaseColors,
                                                  ButtonColors increaseColors) {
    // Price and buttons exist only in the shop layout, so they are painted here, and `Recolor`
    // does the part shared with the other layouts.
    shopItemPriceText->SetColor(priceColor);
    decrease.SetColors(decreaseColors);
    increase.SetColors(increaseColors);
    return Recolor(shopContent, backgroundColor, titleColor, descriptionColor);
}

Self& MessagePopupUIBase::UpdateFormsContentColors(Color backgroundColor,
                                                   std::array<Color, POPUP_INPUT_COUNT> labelColors) {
    // The form has labels instead of a title and a description, so it cannot go through `Recolor`
    // and paints the shared background itself.
    background->SetColor(backgroundColor);
    for (size_t i = 0; i < labelColors.size(); ++i) inputs.at(i).titleText->SetColor(labelColors[i]);
    return *this;
}

// Like the other colours, these last until the next restart, where `ResetColors` puts the
// palette's back. A chain sets its own after `RestartPopup`.
Self& MessagePopupUIBase::UpdateColorsBottom(ButtonColors negativeColors, ButtonColors positiveColors,
                                             ButtonColors alternativeColors) {
    negative.SetColors(negativeColors);
    positive.SetColors(positiveColors);
    alternative.SetColors(alternativeColors);
    return *this;
}

}  // namespace duskar::Varnis

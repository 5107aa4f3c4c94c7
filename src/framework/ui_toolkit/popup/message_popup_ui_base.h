#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ui_toolkit/focus/ui_element.h"
#include "framework/ui_toolkit/popup/popup_parts.h"
#include "framework/ui_toolkit/tweeners/tweener_ui_base.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets/text_input.h"

namespace duskar::Varnis {

class BetterTweenerUI;

enum class ContentType { Vertical, Horizontal, Shop, Rate, Forms, Newsletter };

struct PopupContentOptions {
    SpritePtr image{};
    bool activeTitle = true;
    bool activeDescription = true;
};

/// A notice or a question in the vertical layout. An empty text leaves its row or its button out. An action closes the
/// popup itself, with `HideUIElement`; a button that is given none just closes it.
struct PopupMessage {
    std::string header{};
    std::string title{};
    std::string description{};
    std::string negative{};
    std::string positive{};
    Action onNegative{};
    Action onPositive{};
    bool hasCloseButton = false;
};

/// The scene's one message popup: a header, one of six content layouts and a row of buttons. Most uses are one call,
///
///     popup.ShowMessage({.header = "Attention", .description = "Erase it all?", .negative = "No", .positive = "Yes",
///                        .onPositive = [this] { Erase(); }});
///
/// and any other is a chain that starts with `RestartPopup` and ends with `Show`. What a chain does not set stays as
/// the last use left it.
class MessagePopupUIBase : public Component, public IDragHandler, public IUIElement {
public:
    using Self = MessagePopupUIBase;

    static constexpr int HEADER_TEXT_SIZE = 56;
    static constexpr float DISMISS_SECONDS = 1.5f;

    static inline Ref<MessagePopupUIBase> Instance;

    static void Describe(Fields<MessagePopupUIBase>& fields);

    void OnCreate() override;
    void Start() override { Initialize(); }
    void OnDrag(const PointerEvent& event) override;

    /// The positive button or, while that is hidden, another that shows.
    Ref<Object> GetSelectedButtonJoystick() override;
    /// Does nothing unless it is shown.
    void HideUIElement() override;
    virtual void Show();
    void ShowMessage(PopupMessage message);
    /// From `Show` until `HideUIElement`.
    bool IsShown() const { return _isShown; }

    /// Forgets the listeners, the typed texts, the colours, the place and the timer of the last use.
    virtual Self& RestartPopup();
    void ResetColors();

    // Listeners add up until the next restart. Only the close button closes the popup by itself.
    Self& OnClickClosePopupButton(Action action = {});
    Self& OnClickPositiveButton(Action action);
    Self& OnClickNegativeButton(Action action);
    Self& OnClickAlternativeButton(Action action);
    Self& OnClickDecreaseButton(Action action);
    Self& OnClickIncreaseButton(Action action);
    Self& RemoveAllListenersPositiveButton();
    Self& RemoveAllListenersNegativeButton();
    Self& RemoveAllListenersAlternativeButton();

    Self& TogglePositiveButton(bool toggle);
    Self& ToggleNegativeButton(bool toggle);
    Self& ToggleAlternativeButton(bool toggle);
    Self& HasBottom(bool hasBottom);
    Self& HasHeader(bool hasHeader);
    Self& HasCloseButton(bool hasCloseButton);
    Self& ToggleContents(ContentType contentType);

    Self& UpdateHeaderContent(std::string titleText, int textSize = HEADER_TEXT_SIZE, bool autoSize = false);
    Self& UpdateVerticalContent(std::string titleText, std::string descriptionText, PopupContentOptions options = {});
    Self& UpdateHorizontalContent(std::string titleText, std::string descriptionText, PopupContentOptions options = {});
    Self& UpdateNewsletterContent(std::string titleText, std::string descriptionText, PopupContentOptions options = {});
    /// This layout has no image.
    Self& UpdateRateContent(std::string titleText, std::string descriptionText, PopupContentOptions options = {});
    Self& UpdateShopContent(std::string titleText, std::string descriptionText, float price, int quantity,
                            SpritePtr image = {});
    Self& UpdateFormsContent(std::array<std::string, POPUP_INPUT_COUNT> labels);
    Self& UpdateFormsInputContentType(std::array<InputContentType, POPUP_INPUT_COUNT> types);
    /// An empty text hides its button.
    Self& UpdateBottom(std::string negativeText, std::string positiveText, std::string alternativeText = "");

    Self& UpdateHeaderColors(Color titleTextColor, Color backgroundColor);
    Self& UpdateVerticalContentColors(Color backgroundColor, Color titleColor, Color descriptionColor);
    Self& UpdateHorizontalContentColors(Color backgroundColor, Color titleColor, Color descriptionColor);
    Self& UpdateNewsletterContentColors(Color backgroundColor, Color titleColor, Color descriptionColor);
    Self& UpdateRateContentColors(Color backgroundColor, Color titleColor, Color descriptionColor);
    Self& UpdateShopContentColors(Color backgroundColor, Color titleColor, Color descriptionColor, Color priceColor,
                                  ButtonColors decreaseColors, ButtonColors increaseColors);
    Self& UpdateFormsContentColors(Color backgroundColor, std::array<Color, POPUP_INPUT_COUNT> labelColors);
    Self& UpdateColorsBottom(ButtonColors negativeColors, ButtonColors positiveColors, ButtonColors alternativeColors);

    /// Hides the popup after scaled seconds, unless it is restarted or answered first.
    Self& DismissPopupWithTimer(float timer = DISMISS_SECONDS);
    /// Without a tweener, the popup just stands where the preset ends.
    virtual Self& SetPreset(const PresetTweenerSO* presetTweenerSO);
    /// A tweener to show once the popup has appeared.
    virtual Self& NextTweenerToAnimate(Ref<BetterTweenerUI> /*nextBetterTweenerUI*/) { return *this; }
    Self& SetDrag(bool canDrag);

    void PopupActive() { OnPopupActive.Raise(); }
    void PopupInactive() { OnPopupInactive.Raise(); }

    Event<> OnPopupActive;
    Event<> OnPopupInactive;

    /// Shown and hidden as a whole.
    Ref<Object> parent;
    Ref<Image> background;
    PopupHeader header;
    PopupContent verticalContent;
    PopupContent horizontalContent;
    PopupContent shopContent;
    PopupContent rateContent;
    PopupContent newsletterContent;
    Ref<Text> shopItemPriceText;
    Ref<Text> shopItemQuantityText;
    PopupButton decrease;
    PopupButton increase;
    Ref<Object> formsContentLayout;
    std::vector<PopupInput> inputs;
    Ref<Object> bottomLayout;
    PopupButton negative;
    PopupButton positive;
    PopupButton alternative;
    /// The one last given to `SetPreset`.
    const PresetTweenerSO* actualPresetTweener = nullptr;

protected:
    virtual void Initialize();
    /// Takes the popup off the screen, once it has left the focus stack.
    virtual void Disappear() { parent->SetActive(false); }
    /// Shows a click on a button, and then does its work.
    virtual void PlayClick(Button& /*button*/, Action work) { work(); }

    Routine DismissPopUp(float timeToHide);

    const PresetTweenerSO* _defaultPresetTweener = nullptr;

private:
    struct Listener {
        Ref<Button> button;
        Action action;
    };

    Self& AddListener(const Ref<Button>& button, Action action);
    Self& RemoveListeners(const Ref<Button>& button);
    void Button_OnClick(const Ref<Button>& button);
    Self& Recolor(const PopupContent& content, Color backgroundColor, Color titleColor, Color descriptionColor);

    std::vector<Listener> _listeners;
    /// The button whose click is being played. No other is heard meanwhile.
    Ref<Button> _clicked;
    bool _isShown = false;
    bool _canDrag = false;
};

}  // namespace duskar::Varnis

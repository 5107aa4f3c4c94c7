/*
 * Runs the life of the popup: it is reset, filled, shown, answered and hidden. The buttons are
 * subscribed once, and a click looks up the actions of the current use in `_listeners`, plays the
 * click and then runs them. `_isShown` and `_clicked` decide whether a click counts. Hiding goes
 * through `HideUIElement`, whether it comes from an action, the close button or the timer.
 */
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"

#include "framework/ui_toolkit/tweeners/preset_tweener_so.h"
#include "framework/ui_toolkit/tweeners/tweener_preset_manager.h"
#include "platform/assets/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"

namespace duskar::Varnis {
namespace {

using Self = MessagePopupUIBase;

constexpr std::string_view DEFAULT_PRESET = "ScaleElasticOut";

}  // namespace

void MessagePopupUIBase::Describe(Fields<MessagePopupUIBase>& fields) {
    fields.Required("parent", &Self::parent);
    fields.Required("background", &Self::background);
    fields.Required("header", &Self::header);
    fields.Required("verticalContent", &Self::verticalContent);
    fields.Required("horizontalContent", &Self::horizontalContent);
    fields.Required("shopContent", &Self::shopContent);
    fields.Required("rateContent", &Self::rateContent);
    fields.Required("newsletterContent", &Self::newsletterContent);
    fields.Required("shopItemPriceText", &Self::shopItemPriceText);
    fields.Required("shopItemQuantityText", &Self::shopItemQuantityText);
    fields.Required("decrease", &Self::decrease);
    fields.Required("increase", &Self::increase);
    fields.Required("formsContentLayout", &Self::formsContentLayout);
    fields.Required("inputs", &Self::inputs);
    fields.Required("bottomLayout", &Self::bottomLayout);
    fields.Required("negative", &Self::negative);
    fields.Required("positive", &Self::positive);
    fields.Required("alternative", &Self::alternative);
}

void MessagePopupUIBase::OnCreate() {
    Instance = this;
    parent->SetActive(false);
    // These subscriptions last across restarts, which clear only `_listeners`. The handler
    // captures its button by value, as the loop's reference ends with the loop.
    for (const Ref<Button>& button : {header.closePopupButton, negative.button, positive.button, alternative.button,
                                      decrease.button, increase.button}) {
        button->OnClick.Subscribe(this, [this, button] { Button_OnClick(button); });
    }
}

void MessagePopupUIBase::Initialize() {
    _defaultPresetTweener = TweenerPresetManager::GetPresetTweenerSOByName(DEFAULT_PRESET);
}

// Has to come first in a chain, since it would wipe listeners, colours, position and timer set
// before it. It neither hides the popup nor changes which layout and parts are visible.
Self& MessagePopupUIBase::RestartPopup() {
    SetDrag(false);
    positive.button->SetInteractable(true);
    negative.button->SetInteractable(true);
    _listeners.clear();
    for (const PopupInput& input : inputs) input.inputField->SetText("");
    using enum InputContentType;
    UpdateFormsInputContentType({Standard, IntegerNumber, Password, EmailAddress});
    // Undoes a drag, and the offset that the base `SetPreset` applies.
    GetObject().SetLocalPosition(Vec3(0));
    GetObject().SetLocalScale(Vec3(1));
    StopAllRoutines();
    ResetColors();
    return *this;
}

// Showing and hiding

void MessagePopupUIBase::Show() {
    // Set before the event, so that a subscriber already sees `IsShown()` as true and can hide the
    // popup again.
    _isShown = true;
    parent->SetActive(true);
    PopupActive();
}

void MessagePopupUIBase::ShowMessage(PopupMessage message) {
    const auto orClose = [this](Action action) { return action ? action : Action([this] { HideUIElement(); }); };
    // Worked out before the chain below moves the texts away. With only a description given,
    // `activeTitle` is false and `activeDescription` true.
    const PopupContentOptions rows{.activeTitle = !message.title.empty(),
                                   .activeDescription = !message.description.empty()};
    // The close button gets its empty listener even while hidden. Both answers get an action in
    // any case, because a click without listeners is ignored.
    RestartPopup()
        .UpdateHeaderContent(std::move(message.header))
        .UpdateVerticalContent(std::move(message.title), std::move(message.description), rows)
        .UpdateBottom(std::move(message.negative), std::move(message.positive))
        .HasCloseButton(message.hasCloseButton)
        .OnClickClosePopupButton()
        .OnClickNegativeButton(orClose(std::move(message.onNegative)))
        .OnClickPositiveButton(orClose(std::move(message.onPositive)))
        .Show();
}

void MessagePopupUIBase::HideUIElement() {
    // Clears the flag before the event, so a second call, even from a subscriber of
    // `OnPopupInactive`, returns here.
    if (!std::exchange(_isShown, false)) return;
    PopupInactive();
    // Whoever heard that may have shown the next message already.
    if (!_isShown) Disappear();
}

Ref<Object> MessagePopupUIBase::GetSelectedButtonJoystick() {
    for (const Ref<Button>& button : {positive.button, negative.button, alternative.button, header.closePopupButton}) {
        if (button->GetObject().IsActive()) return &button->GetObject();
    }
    // With none of the four active, the caller still gets an object rather than null.
    return &positive.button->GetObject();
}

Self& MessagePopupUIBase::DismissPopupWithTimer(float timer) {
    // Timers are not replaced: after calls with 3 and 1.5 seconds, the popup hides at 1.5.
    StartRoutine(DismissPopUp(timer));
    return *this;
}

Routine MessagePopupUIBase::DismissPopUp(float timeToHide) {
    co_await Seconds(timeToHide);
    HideUIElement();
}

Self& MessagePopupUIBase::SetPreset(const PresetTweenerSO* presetTweenerSO) {
    // Null leaves the popup where it is.
    if (presetTweenerSO) GetObject().SetLocalPosition(presetTweenerSO->to);
    actualPresetTweener = presetTweenerSO;
    return *this;
}

Self& MessagePopupUIBase::SetDrag(bool canDrag) {
    _canDrag = canDrag;
    return *this;
}

void MessagePopupUIBase::OnDrag(const PointerEvent& event) {
    if (_canDrag) GetObject().SetPosition(event.position);
}

// Clicks

void MessagePopupUIBase::Button_OnClick(const Ref<Button>& button) {
    // A question is answered once: not again while it fades away, nor by two buttons at a time.
    if (!_isShown || _clicked) return;
    // The actions are copied because one of them may call `RestartPopup`, which clears
    // `_listeners`.
    std::vector<Action> actions;
    for (const Listener& listener : _listeners) {
        if (listener.button == button) actions.push_back(listener.action);
    }
    if (actions.empty()) return;

    // Must precede `PlayClick`: the base version runs the work at once, and setting this
    // afterwards would leave the popup deaf to clicks.
    _clicked = button;
    PlayClick(*button, [this, button, actions = std::move(actions)] {
        // Released before the actions run, so a message shown by one of them can be answered.
        _clicked = nullptr;
        // An answer ends a running timer, while changing an amount does not. Stopping comes before
        // the actions so that a timer started by one of them survives.
        if (button != decrease.button && button != increase.button) StopAllRoutines();
        for (const Action& action : actions) {
            if (action) action();
        }
        if (button == header.closePopupButton) HideUIElement();
    });
}

// Actions on the same button run in the order they were added.
Self& MessagePopupUIBase::AddListener(const Ref<Button>& button, Action action) {
    _listeners.push_back({button, std::move(action)});
    return *this;
}

Self& MessagePopupUIBase::RemoveListeners(const Ref<Button>& button) {
    // A click already being played still runs its own copies.
    std::erase_if(_listeners, [&](const Listener& listener) { return listener.button == button; });
    return *this;
}

Self& MessagePopupUIBase::OnClickClosePopupButton(Action action) {
    return AddListener(header.closePopupButton, std::move(action));
}

Self& MessagePopupUIBase::OnClickPositiveButton(Action action) {
    return AddListener(positive.button, std::move(action));
}

Self& MessagePopupUIBase::OnClickNegativeButton(Action action) {
    return AddListener(negative.button, std::move(action));
}

Self& MessagePopupUIBase::OnClickAlternativeButton(Action action) {
    return AddListener(alternative.button, std::move(action));
}

Self& MessagePopupUIBase::OnClickDecreaseButton(Action action) {
    return AddListener(decrease.button, std::move(action));
}

Self& MessagePopupUIBase::OnClickIncreaseButton(Action action) {
    return AddListener(increase.button, std::move(action));
}

Self& MessagePopupUIBase::RemoveAllListenersPositiveButton() { return RemoveListeners(positive.button); }
Self& MessagePopupUIBase::RemoveAllListenersNegativeButton() { return RemoveListeners(negative.button); }
Self& MessagePopupUIBase::RemoveAllListenersAlternativeButton() { return RemoveListeners(alternative.button); }

}  // namespace duskar::Varnis

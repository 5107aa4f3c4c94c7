#pragma once

#include "framework/ui_toolkit/popup/message_popup_ui_base.h"

namespace duskar::Varnis {

/// The popup as the game has it: it tweens in and out, and a button plays its own tween before it acts.
class MessagePopupUI : public MessagePopupUIBase {
public:
    static void Describe(Fields<MessagePopupUI>& fields);

    void Show() override;
    Self& RestartPopup() override;
    /// Null stands for the default preset.
    Self& SetPreset(const PresetTweenerSO* presetTweenerSO) override;
    Self& NextTweenerToAnimate(Ref<BetterTweenerUI> nextBetterTweenerUI) override;

    Ref<TweenerUIBase> tweenerUI;

protected:
    void Disappear() override;
    void PlayClick(Button& button, Action work) override;
};

}  // namespace duskar::Varnis

#pragma once

#include "platform/ui/widgets/button.h"

namespace duskar {

/// The game's button: it sounds when it is clicked or comes into focus, and tells others of its focus.
class NewButtonBase : public Button {
public:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Only while it is interactable.
    Event<> OnEnterAction;
    Event<> OnExitAction;
    /// Only while it is interactable.
    Event<> OnSelectAction;
    Event<> OnDeselectAction;
};

}  // namespace duskar

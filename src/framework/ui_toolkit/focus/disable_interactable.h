#pragma once

#include "framework/ui_toolkit/focus/ui_element.h"
#include "platform/scene/component.h"

namespace duskar::Varnis {

/// A component that follows the `DisableInteractable` on its object.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void ToggleInteractable(bool value) = 0;
};

/// Lets the button on its object be used only while no panel is open, or while the panel it is part of is on top.
class DisableInteractable : public Component {
public:
    void Start() override;

private:
    void Mediator_OnLastActiveElementHasChanged(const Ref<IUIElement>& top);

    Ref<IUIElement> _parent;
};

}  // namespace duskar::Varnis

#pragma once

#include "platform/ui/events/pointer_event.h"
#include "platform/ui/events/selection.h"
#include "platform/ui/rect_transform.h"

namespace duskar {

/// Makes events of what the pointer does on its rectangle, and of its object gaining and losing the selection, so that
/// data can bind actions to them. An action may take the `const PointerEvent&`.
///
///     PointerTrigger: {onDown: "Cutscene:InteractDown", onUp: "Cutscene:InteractUp"}
class PointerTrigger : public UIComponent, public IPointerHandler, public ISelectHandler {
public:
    static void Describe(Fields<PointerTrigger>& fields);

    void OnPointerEnter(const PointerEvent& event) override { OnEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { OnExit.Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { OnDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClick.Raise(event); }
    void OnSelected() override { OnSelect.Raise(); }
    void OnDeselected() override { OnDeselect.Raise(); }

    Event<const PointerEvent&> OnEnter;
    Event<const PointerEvent&> OnExit;
    Event<const PointerEvent&> OnDown;
    Event<const PointerEvent&> OnUp;
    Event<const PointerEvent&> OnClick;
    Event<> OnSelect;
    Event<> OnDeselect;
};

}  // namespace duskar

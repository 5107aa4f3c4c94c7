#pragma once

#include "platform/ui/widgets/selectable.h"

namespace duskar {

/// A control that is clicked, tapped or submitted.
///
///     Image: {sprite: ui/button_green}
///     Button: {onClick: "Editor:SetMode(2)"}
class Button : public Selectable {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(const PointerEvent& /*event*/) override { Press(); }
    void OnSubmit() override { Press(); }

    Event<> OnClick;

private:
    void Press();
};

}  // namespace duskar

#pragma once

#include "platform/scene/object.h"

namespace duskar::Varnis {

/// A modal panel, which sits on the `Mediator`'s stack while it is shown.
class IUIElement {
public:
    virtual ~IUIElement() = default;

    /// What the keyboard and the gamepad start on while this panel is on top.
    virtual Ref<Object> GetSelectedButtonJoystick() = 0;
    /// Closes the panel. It is safe when the panel is not stacked, and takes at most this one off the stack.
    virtual void HideUIElement() = 0;
};

}  // namespace duskar::Varnis

#pragma once

#include "platform/scene/component.h"

namespace duskar::Varnis {

/// Keeps the scene's message popup on the focus stack while it is shown.
class PopupListener : public Component {
public:
    /// Ahead of every `Start`, since one may show a message.
    void OnEnable() override;

private:
    void Popup_OnPopupActive();
    void Popup_OnPopupInactive();
};

}  // namespace duskar::Varnis

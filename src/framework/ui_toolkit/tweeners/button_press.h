#pragma once

#include "framework/ui_toolkit/tweeners/tweener_ui_base.h"

namespace duskar {
class Button;
}

namespace duskar::Varnis {

/// Plays the tweener on a button, which is held down and not interactable meanwhile. Then makes it interactable again
/// and calls `action`. A button without a tweener acts at once.
void PressButton(Button& button, Action action = {});

}  // namespace duskar::Varnis

#include "framework/ui_toolkit/components.h"

#include "framework/ui_toolkit/utils/letter_animation.h"
#include "platform/assets/registry.h"

namespace duskar {

void RegisterUiToolkit(Registry& registry) {
    // One class a line.
    registry.Add<Varnis::LetterAnimation>();
}

}  // namespace duskar

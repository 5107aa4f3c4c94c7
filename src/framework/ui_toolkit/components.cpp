#include "framework/ui_toolkit/components.h"

#include "platform/assets/registry.h"

namespace duskar {

void RegisterUiToolkit([[maybe_unused]] Registry& registry) {
    // One class a line.
}

}  // namespace duskar

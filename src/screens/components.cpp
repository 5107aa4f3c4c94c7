#include "screens/components.h"

#include "platform/assets/registry.h"

namespace duskar {

void RegisterScreens([[maybe_unused]] Registry& registry) {
    // One class a line.
}

}  // namespace duskar

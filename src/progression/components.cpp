#include "progression/components.h"

#include "platform/assets/registry.h"

namespace duskar {

void RegisterProgression([[maybe_unused]] Registry& registry) {
    // One class a line.
}

}  // namespace duskar

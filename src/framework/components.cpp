#include "framework/components.h"

#include "platform/assets/registry.h"

namespace duskar {

void RegisterFramework([[maybe_unused]] Registry& registry) {
    // One class a line.
}

}  // namespace duskar

#include "ai/components.h"

#include "platform/assets/registry.h"

namespace duskar {

void RegisterAi([[maybe_unused]] Registry& registry) {
    // One class a line.
}

}  // namespace duskar

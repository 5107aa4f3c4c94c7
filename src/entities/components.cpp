#include "entities/components.h"

#include "platform/assets/registry.h"

namespace duskar {

void RegisterEntities([[maybe_unused]] Registry& registry) {
    // One class a line.
}

}  // namespace duskar

#include "services/components.h"

#include "platform/assets/registry.h"

namespace duskar {

void RegisterServices([[maybe_unused]] Registry& registry) {
    // One class a line.
}

}  // namespace duskar

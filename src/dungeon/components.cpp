#include "dungeon/components.h"

#include "platform/assets/registry.h"

namespace duskar {

void RegisterDungeon([[maybe_unused]] Registry& registry) {
    // One class a line.
}

}  // namespace duskar

#include "entities/components.h"

#include "entities/pet/player_pet.h"
#include "entities/targeting/vision_selection_target.h"
#include "platform/assets/registry.h"

namespace duskar {

void RegisterEntities([[maybe_unused]] Registry& registry) {
    // One class a line.
}

}  // namespace duskar

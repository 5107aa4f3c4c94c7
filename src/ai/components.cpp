#include "ai/components.h"

#include "ai/bodies/boss_entity.h"
#include "ai/bodies/bot_input.h"
#include "ai/bodies/bot_pet.h"
#include "ai/enemy_ai.h"
#include "ai/enemy_turns_manager.h"
#include "ai/pet_ai.h"
#include "platform/assets/registry.h"

namespace duskar {

void RegisterAi([[maybe_unused]] Registry& registry) {
    // The special attacks, which are added to an entity by these names.
}

}  // namespace duskar

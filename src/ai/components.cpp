#include "ai/components.h"

#include "ai/behaviours/bases/counter_behaviour.h"
#include "ai/behaviours/kamikaze_behaviour.h"
#include "ai/bodies/boss_entity.h"
#include "ai/bodies/bot_input.h"
#include "ai/bodies/bot_pet.h"
#include "ai/bodies/crowd_slip.h"
#include "ai/enemy_ai.h"
#include "ai/enemy_turns_manager.h"
#include "ai/pet_ai.h"
#include "platform/assets/registry.h"

namespace duskar {

void RegisterAi(Registry& registry) {
    registry.Add<EnemyAI>();
    registry.Add<PetAI>();
    registry.Add<EnemyTurnsManager>();

    registry.Add<Bot>();
    registry.Add<BossEntity>();
    registry.Add<BotPet>();
    registry.Add<BasicFollowBotInput>();
    registry.Add<StaticBotInput>();
    registry.Add<CrowdSlip>();

    // The special attacks, which are added to an entity by these names.
    registry.Add<CounterBehaviour>();
    registry.Add<KamikazeBehaviour>();
}

}  // namespace duskar

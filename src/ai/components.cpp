/*
 * Adds the AI's component types to the registry: the minds, the attack turn, the bodies with their
 * inputs, and the special attacks. No name is passed with a type, so whatever the registry files
 * it under has to come from the type itself, and renaming a class can reach the data that refers
 * to it.
 */
#include "ai/components.h"

#include "ai/behaviours/abbadon/abbadon_counter_behaviour.h"
#include "ai/behaviours/abbadon/cross_bullet_behaviour.h"
#include "ai/behaviours/abbadon/fire_patterns_behaviour.h"
#include "ai/behaviours/abbadon/laser_fireball_behaviour.h"
#include "ai/behaviours/abbadon/throwing_fire_behaviour.h"
#include "ai/behaviours/bases/counter_behaviour.h"
#include "ai/behaviours/dragon/dash_behaviour.h"
#include "ai/behaviours/dragon/fire_breath_behaviour.h"
#include "ai/behaviours/goblin/air_bullets_behaviour.h"
#include "ai/behaviours/goblin/around_attack_behaviour.h"
#include "ai/behaviours/goblin/attack_front_back_behaviour.h"
#include "ai/behaviours/golem/attraction_behaviour.h"
#include "ai/behaviours/golem/melee_behaviour.h"
#include "ai/behaviours/golem/spikes_burst_behaviour.h"
#include "ai/behaviours/golem/throwing_rock_behaviour.h"
#include "ai/behaviours/kamikaze_behaviour.h"
#include "ai/behaviours/knight/knight_cetro_behaviour.h"
#include "ai/behaviours/knight/knight_invocation_behaviour.h"
#include "ai/behaviours/monka/coco_boom_behaviour.h"
#include "ai/behaviours/monka/monka_invocation_behaviour.h"
#include "ai/behaviours/monka/wind_burst_behaviour.h"
#include "ai/behaviours/monko/monko_behaviour.h"
#include "ai/behaviours/nigromante/laser_behaviour.h"
#include "ai/behaviours/nigromante/nigro_counter_behaviour.h"
#include "ai/behaviours/nigromante/nigromante_invocation_behaviour.h"
#include "ai/behaviours/wizard/mage_combinations_behaviour.h"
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
    // Their shared base, `EntityAI`, is left out because its state routines are pure virtual and
    // it cannot be created on its own.
    registry.Add<EnemyAI>();
    registry.Add<PetAI>();
    // Enemies that take turns reach this one through its static `Instance`, so a scene with such
    // enemies needs it.
    registry.Add<EnemyTurnsManager>();

    registry.Add<Bot>();
    registry.Add<BossEntity>();
    registry.Add<BotPet>();
    // `BotInput` has a protected constructor, so only the inputs derived from it are added. The
    // steering states are plain objects that an input owns, not components, and need no entry.
    registry.Add<BasicFollowBotInput>();
    registry.Add<StaticBotInput>();
    // Goes on the same object as an `Entity`, which it looks up when created, and requires the
    // `footing` collider in its data.
    registry.Add<CrowdSlip>();

    // The special attacks, which are added to an entity by these names.
    registry.Add<CounterBehaviour>();
    registry.Add<DashBehaviour>();
    registry.Add<FireBreathBehaviour>();
    registry.Add<AroundAttackBehaviour>();
    registry.Add<AirBulletsBehaviour>();
    registry.Add<AttackFrontBackBehaviour>();
    registry.Add<KnightInvocationBehaviour>();
    registry.Add<KnightCetroBehaviour>();
    registry.Add<MageCombinationsBehaviour>();
    registry.Add<MonkoBehaviour>();
    registry.Add<KamikazeBehaviour>();
    registry.Add<WindBurstBehaviour>();
    registry.Add<CocoBoomBehaviour>();
    registry.Add<MonkaInvocationBehaviour>();
    registry.Add<NigromanteInvocationBehaviour>();
    registry.Add<LaserBehaviour>();
    registry.Add<NigroCounterBehaviour>();
    registry.Add<MeleeBehaviour>();
    registry.Add<SpikesBurstBehaviour>();
    registry.Add<AttractionBehaviour>();
    registry.Add<ThrowingRockBehaviour>();
    registry.Add<ThrowingFireBehaviour>();
    registry.Add<CrossBulletBehaviour>();
    registry.Add<LaserFireballBehaviour>();
    registry.Add<FirePatternsBehaviour>();
    registry.Add<AbbadonCounterBehaviour>();
}

}  // namespace duskar

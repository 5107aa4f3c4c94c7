#include "entities/components.h"

#include "entities/buffs/buffable_entity.h"
#include "entities/buffs/stat_buffs.h"
#include "entities/buffs/weapon_buffs.h"
#include "entities/feedback/damage_visual.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/hazards/fire_effect.h"
#include "entities/health/boss_destroy_on_dead.h"
#include "entities/health/dummy_system.h"
#include "entities/health/health_bar_visual.h"
#include "entities/health/pet_health_system.h"
#include "entities/npc.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player.h"
#include "entities/player/player_entity_profile.h"
#include "entities/player/player_health_system.h"
#include "entities/player/player_input.h"
#include "entities/player/player_mana_system.h"
#include "entities/profile/entity_skin.h"
#include "entities/profile/reference_so.h"
#include "entities/shadow.h"
#include "entities/targeting/vision_selection_target.h"
#include "platform/assets/registry.h"

namespace duskar {

void RegisterEntities([[maybe_unused]] Registry& registry) {
    // One class a line.
    registry.Add<NPC>();
    registry.Add<Shadow>();
    registry.Add<Player>();
    registry.Add<PlayerInput>();
    registry.Add<PlayerHealthSystem>();
    registry.Add<PlayerManaSystem>();
    registry.Add<PlayerEntityProfile>();

    registry.Add<EntityProfile>();
    registry.Add<EntityProfileSO>();
    registry.Add<BossProfileSO>();
    registry.Add<EntityStats>();
    registry.Add<EntitySkin>();
    registry.Add<EntitySkinSO>();
    registry.Add<ReferenceSO>();

    registry.Add<HealthSystem>();
    registry.Add<PetHealthSystem>();
    registry.Add<DummySystem>();
    registry.Add<HealthBarVisual>();
    registry.Add<DestroyOnDead>();
    registry.Add<BossDestroyOnDead>();
    registry.Add<ExplosionDeathSO>();
    registry.Add<DebuffManager>();
    registry.Add<FireEffect>();
    registry.Add<EntityDamageGlow>();
    registry.Add<DamageVisual>();

    registry.Add<BuffableEntity>();
    registry.Add<AllowedBuffsSO>();
    registry.Add<AntidebuffBuff>();
    registry.Add<BulletThroughEnemiesBuffSO>();
    registry.Add<CoinsBuffSO>();
    registry.Add<DamageBuffSO>();
    registry.Add<FinalHitBuffSO>();
    registry.Add<GenerateHealthManaBuffSO>();
    registry.Add<MaxStatBuffSO>();
    registry.Add<MeleeDestroyBulletsBuffSO>();
    registry.Add<RegenerationBuffSO>();
    registry.Add<ReviveBuffSO>();
    registry.Add<ScaleGunBuffSO>();
    registry.Add<ShieldManaDamageSO>();
    registry.Add<ShootSpeedBuffSO>();
    registry.Add<SpeedMovBuffSO>();
}

}  // namespace duskar

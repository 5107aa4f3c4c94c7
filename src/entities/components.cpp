/*
 * Lists, by type, the components and records of the entities folder and adds each to the registry
 * it is given. The calls are grouped by theme: bodies and player, profiles, health, targeting,
 * buffs, weapons, projectiles and hazards. Each class named needs its declaration visible here,
 * which is what the long run of includes is for; some, such as EntityInput, arrive through the
 * header of a related class. A new class in this folder wants a line in its group, and an include
 * if no header here brings it in.
 */
#include "entities/components.h"

#include "entities/buffs/buffable_entity.h"
#include "entities/buffs/stat_buffs.h"
#include "entities/buffs/weapon_buffs.h"
#include "entities/feedback/damage_visual.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/hazards/air_bullet.h"
#include "entities/hazards/attraction_field.h"
#include "entities/hazards/cross_bullet.h"
#include "entities/hazards/dash_damage.h"
#include "entities/hazards/drop_bullet.h"
#include "entities/hazards/explosion_effect.h"
#include "entities/hazards/fire_breath.h"
#include "entities/hazards/fire_effect.h"
#include "entities/hazards/fireball_floor_follower.h"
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
#include "entities/projectiles/follow_projectile.h"
#include "entities/projectiles/projectile_impact.h"
#include "entities/projectiles/rock_projectile.h"
#include "entities/projectiles/throw_projectile.h"
#include "entities/shadow.h"
#include "entities/targeting/vision_selection_target.h"
#include "entities/weapons/bot_gun_behaviour.h"
#include "entities/weapons/chain_weapon.h"
#include "entities/weapons/destroy_bullets.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/melee_attack.h"
#include "entities/weapons/melee_weapon_so.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/throwing_weapon_so.h"
#include "entities/weapons/weapon_list.h"
#include "entities/weapons/weapon_rarity.h"
#include "platform/assets/registry.h"

namespace duskar {

void RegisterEntities([[maybe_unused]] Registry& registry) {
    // One class a line.
    registry.Add<EntityInput>();
    // Entity has no line of its own: it has pure virtual methods, so no object of exactly that
    // type can exist.
    registry.Add<NPC>();
    registry.Add<Shadow>();
    registry.Add<Player>();
    registry.Add<PlayerInput>();
    registry.Add<PlayerHealthSystem>();
    registry.Add<PlayerManaSystem>();
    registry.Add<PlayerEntityProfile>();

    // EntityProfile and EntityProfileSO are separate types and need a line each, as do EntitySkin
    // and EntitySkinSO.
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
    // Its header is in the hazards folder, though it is listed here, next to DebuffManager.
    registry.Add<FireEffect>();
    registry.Add<EntityDamageGlow>();
    registry.Add<DamageVisual>();

    registry.Add<SelectionTarget>();
    registry.Add<VisionSelectionTarget>();
    registry.Add<PlayerPet>();

    // The component that holds the buffs; the buff records themselves follow.
    registry.Add<BuffableEntity>();
    registry.Add<AllowedBuffsSO>();
    // From here to SpeedMovBuffSO the lines are in alphabetical order and cover the eight classes
    // of stat_buffs.h and the six of weapon_buffs.h. Keeping the order makes a forgotten one easy
    // to spot.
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

    registry.Add<MeleeWeaponSO>();
    registry.Add<DistanceWeaponSO>();
    registry.Add<FollowWeaponSO>();
    registry.Add<ThrowingWeaponSO>();
    registry.Add<WeaponList>();
    registry.Add<WeaponWeightsList>();
    registry.Add<WeaponRarity>();
    // Entity and the weapon buffs ask for a GunBehaviour, which is not listed itself; the bot's
    // and the player's are.
    registry.Add<BotGunBehaviour>();
    registry.Add<PlayerGunBehaviour>();
    registry.Add<MeleeAttack>();
    registry.Add<BasicMeleeBehaviour>();
    registry.Add<DestroyBullets>();
    registry.Add<ChainWeapon>();

    // The class is spelled with a y, unlike the projectiles below it, so a search for the usual
    // spelling misses it.
    registry.Add<BasicProyectile>();
    registry.Add<FollowProjectile>();
    registry.Add<RockProjectile>();
    registry.Add<ThrowProjectile>();
    registry.Add<ProjectileWallCollider>();
    registry.Add<ProjectileImpact>();

    registry.Add<AirBullet>();
    registry.Add<CrossBullet>();
    registry.Add<DropBullet>();
    registry.Add<ExplosionEffect>();
    registry.Add<FireballFloorFollower>();
    registry.Add<FireBreath>();
    registry.Add<DashDamage>();
    registry.Add<AttractionField>();
}

}  // namespace duskar

/*
 * Turns the health events of an entity into its sounds, its death effect, its loot and its return
 * to the pool. OnEnable subscribes to the HealthSystem on the same object. On death, an entity
 * with an EnemyAI goes through the virtual OnEnemyDead, where a subclass can put its own ending,
 * and others go directly to DropLootAndRelease. An override has to call DropLootAndRelease itself,
 * or the entity is not released here.
 */
#include "entities/health/destroy_on_dead.h"

#include "ai/enemy_ai.h"
#include "ai/enemy_turns_manager.h"
#include "dungeon/loot/loot_table_so.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile.h"
#include "entities/projectiles/projectile_impact.h"
#include "entities/targeting/selection_target.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/generic_object.h"
#include "platform/assets/fields.h"

namespace duskar {

void DestroyOnDead::Describe(Fields<DestroyOnDead>& fields) {
    fields.Optional("deathEffect", &DestroyOnDead::_deathEffect);
}

void DestroyOnDead::OnCreate() { _entity = GetComponent<Entity>(); }

void DestroyOnDead::OnEnable() {
    const auto health = GetComponent<HealthSystem>();
    health->OnDamage.Subscribe(this, &DestroyOnDead::HealthSystem_OnDamage);
    health->OnDead.Subscribe(this, &DestroyOnDead::HealthSystem_OnDead);
}

void DestroyOnDead::OnDisable() {
    const auto health = GetComponent<HealthSystem>();
    // Pooled entities are enabled again and again; without this, each reuse would add another
    // subscription and repeat the sounds and the loot.
    health->OnDamage.UnsubscribeAll(this);
    health->OnDead.UnsubscribeAll(this);
}

void DestroyOnDead::HealthSystem_OnDamage() {
    if (const EntityProfileSO* kind = _entity->GetEntityProfile()->GetEntityProfileSO()) {
        AudioManager::PlaySound(kind->damageClip);
    }
}

void DestroyOnDead::HealthSystem_OnDead() {
    AudioManager::PlaySound(_deathClip);
    if (const auto enemyAI = GetComponent<EnemyAI>()) {
        OnEnemyDead(*enemyAI);
    } else {
        DropLootAndRelease();
    }
}

void DestroyOnDead::OnEnemyDead(EnemyAI& enemyAI) {
    enemyAI.GetSelectionTarget()->StopHighlighted();
    enemyAI.Clean();
    enemyAI.SetWandering();
    const Ref<EnemyTurnsManager>& turns = EnemyTurnsManager::Instance;
    // The turn is given up only if this enemy holds it, so the death of a bystander does not
    // interrupt another's attack.
    if (turns && turns->EnemyAttacking() == &enemyAI) EnemyTurnsManager::UnlockTurn(0);
    DropLootAndRelease();
}

void DestroyOnDead::DropLootAndRelease() {
    if (_deathEffect) ProjectileImpact::Spawn(_deathEffect, Position());
    if (_lootTableSO) {
        const Ref<GunBehaviour>& gun = _entity->GetGunBehaviour();
        // The loot is dropped before the release because it needs the object and the weapon in
        // hand; an entity without a gun passes a null weapon.
        _lootTableSO->DropLoot(GetObject(), gun ? gun->GetWeaponObject() : nullptr);
    }
    GetComponent<GenericObject>()->Release();
}

}  // namespace duskar

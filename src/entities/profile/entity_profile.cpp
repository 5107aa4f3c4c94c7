/*
 * Turns a general entity into one particular kind by copying a record into its skin, animator,
 * body, weapon, health and AI. The record comes from the template, from a caller, or, for enemies
 * and bosses, from the current dungeon phase, both at `Start` and when the phase changes. All
 * these ways meet in `SetEntityProfileSO`, which stores the record first, because the steps after
 * it read it from the field. The rare colouring and the hard mode changes come last, on top of
 * what the record has set.
 */
#include "entities/profile/entity_profile.h"

#include "ai/enemy_ai.h"
#include "ai/entity_behaviour.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/health/destroy_on_dead.h"
#include "entities/health/health_bar_visual.h"
#include "entities/health/pet_health_system.h"
#include "entities/profile/entity_skin.h"
#include "entities/weapons/bot_gun_behaviour.h"
#include "entities/weapons/weapon_object.h"
#include "framework/utils/chance.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "progression/achievements/achievement_manager.h"

namespace duskar {
namespace {

/// One in so many.
constexpr int SHINY_ODDS = 2631;
constexpr float HARD_MODE_BOSS_BONUS_PERCENT = 50;

}  // namespace

void EntityProfile::Describe(Fields<EntityProfile>& fields) {
    fields.Required("entityCollider", &EntityProfile::_entityCollider);
    fields.Optional("entityType", &EntityProfile::_entityType);
    fields.Optional("entityProfileSO", &EntityProfile::_entityProfileSO);
    fields.Optional("setEntityAtStart", &EntityProfile::_setEntityAtStart);
}

void EntityProfile::OnCreate() {
    _entity = GetComponent<Entity>();
    _entitySkin = GetComponent<EntitySkin>();
}

// A record with its own `setEntityAtStart` off holds even an enemy or a boss to the template's
// kind. NPCs and pets don't ask the phase either. The rest do, and stay as they are in a scene
// without a phase manager.
void EntityProfile::Start() {
    if (!_setEntityAtStart) return;
    const bool keepsOwnKind = _entityProfileSO && !_entityProfileSO->setEntityAtStart;
    if (keepsOwnKind || _entityType == EntityType::NPC || _entityType == EntityType::Pet) {
        if (_entityProfileSO) SetEntityProfileSO(_entityProfileSO);
    } else if (DungeonPhaseManager::Instance) {
        TakeKindOfPhase();
    }
}

void EntityProfile::OnEnable() {
    if (const Ref<DungeonPhaseManager>& phases = DungeonPhaseManager::Instance) {
        phases->OnPhaseChanged.Subscribe(this, &EntityProfile::DungeonPhaseManager_OnPhaseChanged);
    }
}

// A disabled entity therefore misses phase changes, and enabling it again only subscribes it to
// later ones.
void EntityProfile::OnDisable() {
    if (const Ref<DungeonPhaseManager>& phases = DungeonPhaseManager::Instance) {
        phases->OnPhaseChanged.UnsubscribeAll(this);
    }
}

// A pet has its own record applied again. An NPC matches neither case of `TakeKindOfPhase` and is
// left alone.
void EntityProfile::DungeonPhaseManager_OnPhaseChanged() {
    if (_entityType == EntityType::Pet) {
        SetEntityProfileSO(_entityProfileSO);
    } else {
        TakeKindOfPhase();
    }
}

// Reads the phase manager without a check, so callers must know that it exists.
void EntityProfile::TakeKindOfPhase() {
    const DungeonPhase phase = DungeonPhaseManager::Instance->GetDungeonPhase();
    if (_entityType == EntityType::Boss) SetEntityProfileSO(DungeonPhaseManager::GetBossEntityProfileSO(phase));
    if (_entityType == EntityType::Enemy) SetEntityProfileSO(DungeonPhaseManager::GetEntityProfileSO(phase));
}

// The record must not be null, and it must outlive its use here, since only the pointer is kept.
// It can be called again on a living entity, so a step has to set its values even where they equal
// the defaults.
void EntityProfile::SetEntityProfileSO(const EntityProfileSO* record) {
    _entityProfileSO = record;
    _entitySkin->SetEntitySkinSO(record->entitySkinSO);
    // Comes before the controller is set and the colouring is drawn, as it exchanges the animated
    // pieces and reassigns the glow's material.
    ApplyRig();
    if (record->animatorController) _entity->EntityAnimator()->SetController(record->animatorController);
    ApplyBody();
    ApplyWeapon();
    ApplyHealth();
    ApplyMind();

    // Pets keep pace with the player.
    if (_entityType != EntityType::Enemy && _entityType != EntityType::Boss) return;
    _entity->SetSpeedMovement(record->Speed());
    if (const auto enemyAI = GetComponent<EnemyAI>()) enemyAI->SetTimeBetweenBehaviours(record->behaviourCooldown);
    SetRandomShinyEntitySkin();
    // Has to follow the weapon and health steps: it changes the gun just equipped and the maximums
    // just set, which those steps would otherwise overwrite.
    if (GameManager::HardModeActive) SetHardModeEntity();
}

// Only a boss record with a rig gets past the first check; other kinds keep the template's pieces
// and change by skin and controller alone.
void EntityProfile::ApplyRig() {
    const auto* boss = dynamic_cast<const BossProfileSO*>(_entityProfileSO);
    if (!boss || !boss->rig) return;

    // The new pieces come out of the rig's root, and the old ones go away with it.
    Object& figure = _entity->EntityAnimator()->GetObject();
    // Listed before the rig is created under the same parent, so that its root isn't taken for an
    // old piece.
    const std::vector<Ref<Object>> oldPieces = figure.Children();
    const Ref<Object> root = boss->rig->Instantiate({.parent = &figure});
    // Goes through a copy of the list, because giving a piece a new parent changes the children
    // being walked. The pieces keep their local placement, now relative to the figure.
    for (const Ref<Object>& piece : std::vector(root->Children())) piece->SetParent(&figure, Object::Keep::Local);
    for (const Ref<Object>& piece : oldPieces) piece->SetParent(root);
    root->SetActive(false);
    // Detached before it is destroyed, so that the old pieces are out of the figure when the
    // animator binds again.
    root->SetParent({});
    root->Destroy();

    // The animator was bound to the pieces that have just left, and has to find the new ones.
    _entity->EntityAnimator()->Rebind();
    GetComponent<EntityDamageGlow>()->AssignMaterial(nullptr, false);
}

// Two colliders are involved: the walking one takes the layers and can be switched off, while the
// box is the hit box and takes the size and offset. Without a box, only the knockback setting is
// applied.
void EntityProfile::ApplyBody() {
    const EntityProfileSO& kind = *_entityProfileSO;
    _entity->SetAffectedByKnockback(kind.affectedByKnockback);

    const auto hitBox = GetComponent<BoxCollider>();
    if (!hitBox) return;
    EnableEntityCollider(!kind.disableEntityCollider);
    _entityCollider->SetExcludeLayers(kind.entityExcludeLayers);
    _entity->EntityRigidbody()->SetMass(kind.bodyMass);
    hitBox->SetOffset(kind.offsetCollider);
    hitBox->SetSize(kind.sizeCollider);
}

void EntityProfile::ApplyWeapon() {
    const auto gun = GetComponent<BotGunBehaviour>();
    if (!gun) return;
    const EntityProfileSO& kind = *_entityProfileSO;
    gun->EquipWeapon(kind.weaponList);
    // The outline may still be on from an earlier kind, as hard mode turns it on for a legendary
    // weapon.
    gun->ShowRarityOutline(false);
    gun->SetMirrorGunPosition(kind.mirrorGunPosition);
    gun->GunTransform()->SetLocalPosition(kind.weaponPosition);
    gun->SetStartGunLocalPos(kind.weaponPosition);
}

void EntityProfile::ApplyHealth() {
    const EntityProfileSO& kind = *_entityProfileSO;
    if (const auto deathHandler = GetComponent<DestroyOnDead>()) {
        // Hard mode replaces the table outright, with no fall back to the normal one if the record
        // has none.
        deathHandler->SetLootTable(GameManager::HardModeActive ? kind.lootTableHardModeSO : kind.lootTableSO);
        deathHandler->SetDeathClip(kind.deathClip);
    }
    if (const Ref<HealthSystem>& health = _entity->GetHealthSystem()) {
        health->SetEntityStats(kind.entityStats);
        health->SetCanBeAffectedByDebuffs(kind.affectedByDebuff);
    }
    if (const auto petHealth = GetComponent<PetHealthSystem>()) {
        petHealth->SetDeathClip(kind.deathClip);
        // Drawn after the stats are set above, so that the bar shows the new values.
        if (petHealth->GetHealthBarVisual()) petHealth->GetHealthBarVisual()->UpdateHealthBarVisual();
    }
}

void EntityProfile::ApplyMind() {
    const auto ai = GetComponent<EntityAI>();
    // Also guards `AddBehaviours`, which uses the AI without checking for it.
    if (!ai) return;
    const EntityProfileSO& kind = *_entityProfileSO;
    ai->SetAttackCooldown(kind.attackCooldown);
    ai->SetChances(kind.chancesBehaviour);
    AddBehaviours(kind.behaviours);
    if (kind.overrideDetectors) ai->SetTargetDetector(kind.filterLayerMask, kind.raycastLayerMask);
}

// An enumerator's name serves as the name of the component to add, so the two have to be renamed
// together. A component that isn't an `EntityBehaviour` isn't handed to the AI.
void EntityProfile::AddBehaviours(Behaviours flags) {
    for (const Behaviours behaviour : EnumValues<Behaviours>()) {
        if (!HasAny(flags, behaviour)) continue;
        if (const auto added = GetObject().AddComponent(EnumName(behaviour)).As<EntityBehaviour>()) {
            GetComponent<EntityAI>()->AddBehaviours(added);
        }
    }
}

void EntityProfile::SetRandomShinyEntitySkin() {
    // Only a draw of 0 goes on. The draw is repeated each time an enemy or a boss is given a kind,
    // so also on a phase change.
    if (Random::Range(0, SHINY_ODDS) != 0) return;
    AchievementManager::Instance->UnlockAchievement("SHINY_FOUND", 1);
    GetComponent<EntityDamageGlow>()->SetMaterialHue(_entityProfileSO->legendaryHue);
}

// A boss must have a health system, as it is used unchecked. The weapon part applies to enemies
// and bosses alike, and is skipped for those that fight without a gun.
void EntityProfile::SetHardModeEntity() {
    if (_entityType == EntityType::Boss) {
        HealthSystem& health = *_entity->GetHealthSystem();
        health.IncreaseMaxStatPercentage(BasicStatEnum::Health, HARD_MODE_BOSS_BONUS_PERCENT);
        health.IncreaseMaxStatPercentage(BasicStatEnum::Shield, HARD_MODE_BOSS_BONUS_PERCENT);
        // Comes after both raises, so that the refill goes by the new maximums.
        health.ReviveMax(true);
    }

    const auto gun = GetComponent<BotGunBehaviour>();
    if (!gun || !gun->HasWeapon()) return;
    const auto rarity = UtilsClass::RandomEnum(WeaponRarityType::Rare, WeaponRarityType::Legendary);
    // The rarity is set before the stats are worked out for it.
    gun->GetWeaponObject()->SetWeaponRarityType(rarity);
    gun->GetWeaponObject()->SetStatsRarity();
    if (rarity == WeaponRarityType::Legendary) {
        gun->ShowRarityOutline(true);
        gun->UpdateRarityOutline();
    }
}

void EntityProfile::EnableEntityCollider(bool enabled) { _entityCollider->SetEnabled(enabled); }

void EntityProfile::ChangeLootTable(const LootTableSO* table) { GetComponent<DestroyOnDead>()->SetLootTable(table); }

}  // namespace duskar

/*
 * Keeps an AI's hand in step with its weapon: equipping sets the distance it attacks from, and
 * aiming can shift the pivot to the other side.
 */
#include "entities/weapons/bot_gun_behaviour.h"

#include "ai/entity_ai.h"
#include "entities/weapons/melee_weapon_so.h"

namespace duskar {
namespace {

constexpr float RANGED_ATTACK_DISTANCE = 5;

}  // namespace

void BotGunBehaviour::EquipWeapon(const WeaponBaseSO* weaponStats, bool refreshData) {
    GunBehaviour::EquipWeapon(weaponStats, refreshData);
    const Ref<EntityAI> enemyAI = GetComponent<EntityAI>();
    // With an empty hand the AI keeps its last attack distance.
    if (!weaponStats || !enemyAI) return;

    const auto* melee = dynamic_cast<const MeleeWeaponSO*>(weaponStats);
    enemyAI->SetAttackDistance(melee ? melee->GetAttackDistance() : RANGED_ATTACK_DISTANCE);
}

void BotGunBehaviour::SetDir(Vec2 direction) {
    GunBehaviour::SetDir(direction);
    if (!_mirrorGunPosition) return;
    // Straight up or down counts as right. A start x of 0.3 becomes -0.3 when aiming left.
    const float side = direction.x >= 0 ? 1 : -1;
    GunTransform()->SetLocalPosition(Vec3(_startGunLocalPos.x * side, _startGunLocalPos.y, 0));
}

bool BotGunBehaviour::OnThrowingShootBack(const WeaponObjectPtr& weapon, bool forceActiveSlot) {
    const bool wasAway = GunBehaviour::OnThrowingShootBack(weapon, forceActiveSlot);
    // Ends in the override above, so the attack distance is set again.
    if (wasAway) EquipWeapon(weapon);
    return wasAway;
}

}  // namespace duskar

/*
 * Fits a base-class throwing attack with its own weapon record and trigger distance, and enlarges
 * each projectile that the base's Shoot returns.
 */
#include "ai/behaviours/golem/throwing_rock_behaviour.h"

#include "entities/profile/reference_so.h"
#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/distance_weapon_so.h"

namespace duskar {
namespace {

constexpr int ROCK_REFERENCE = 3;
constexpr float TRIGGER_DISTANCE = 10;
/// Larger than the rocks that ordinary golems throw.
constexpr float ROCK_SIZE = 1.5f;

}  // namespace

void ThrowingRockBehaviour::OnCreate() {
    ThrowingBehaviour::OnCreate();
    SetTriggerDistance(TRIGGER_DISTANCE);
    _distanceWeaponSO = UtilsClass::GetReference<const DistanceWeaponSO*>(Kind(), ROCK_REFERENCE);
}

Ref<BaseProyectile> ThrowingRockBehaviour::Shoot() {
    const Ref<BaseProyectile> rock = ThrowingBehaviour::Shoot();
    // The base may return no rock; the null is then handed on as it is, with nothing to resize.
    if (rock) rock->SetSize(ROCK_SIZE, ROCK_SIZE);
    return rock;
}

}  // namespace duskar

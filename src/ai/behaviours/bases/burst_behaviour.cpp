/*
 * Fires rings of bullets in a fixed rhythm of wind-up, shot and pause, and calls empty hooks at
 * each stage for subclasses to fill. The subclass must supply the weapon, as without one the
 * rhythm runs but nothing is fired.
 */
#include "ai/behaviours/bases/burst_behaviour.h"

#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"

namespace duskar {
namespace {

constexpr float WIND_UP_SECONDS = 1.19f;
constexpr float RECOVERY_SECONDS = 0.3f;
constexpr float FULL_CIRCLE = 360;

}  // namespace

void BurstBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    MakeStationary();
}

void BurstBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    OnTriggerBehaviour();
    StartRoutine(IBulletsBurst());
}

Routine BurstBehaviour::IBulletsBurst() {
    const int rings = MaxAttacks();
    for (int ring = 1; ring <= rings; ++ring) {
        OnBeforeBurst();
        co_await Seconds(WIND_UP_SECONDS);
        OnDoingBurst();
        RoundShoot(_distanceWeaponSO);
        // The last ring has no pause after it. Two rings with the default pause take 1.19 + 0.5 +
        // 1.19 + 0.3 = 3.18 seconds.
        if (ring < rings) co_await Seconds(TimeBtwnAttacks());
    }
    co_await Seconds(RECOVERY_SECONDS);
    OnAfterBurst();
    OnEndBehaviour = true;
}

void BurstBehaviour::RoundShoot(DistanceWeaponSO* weapon) {
    if (!weapon) return;
    Gun().EquipWeapon(weapon, false);
    weapon->SetTotalSpreadAngle(FULL_CIRCLE);
    Gun().Shoot();
}

void BurstBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
}

}  // namespace duskar

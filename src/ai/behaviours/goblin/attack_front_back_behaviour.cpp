/*
 * Fires its volleys in one routine, IVolleys, with waits between them; health decides how many
 * come before the closing one, which also shoots backwards. OnEndBehaviour is raised only after
 * the recovery.
 */
#include "ai/behaviours/goblin/attack_front_back_behaviour.h"

#include "entities/weapons/gun_behaviour.h"
#include "framework/pools/pool_object.h"

namespace duskar {
namespace {

constexpr float WIND_UP_SECONDS = 0.5f;
constexpr float FIRST_PAUSE_SECONDS = 0.5f;
constexpr float SECOND_PAUSE_SECONDS = 0.25f;
constexpr float RECOVERY_SECONDS = 0.6f;

}  // namespace

void AttackFrontBackBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(IVolleys());
}

Routine AttackFrontBackBehaviour::IVolleys() {
    GunBehaviour& gun = Gun();
    co_await Seconds(WIND_UP_SECONDS);

    gun.AnimateWeaponTrigger();
    gun.GetWeaponObject()->ResetFireRate();
    // The two checks add up: at 80% health one volley goes ahead, at 60% two, at 40% three. The
    // second is made after the first pause, so damage taken meanwhile counts.
    if (IsHealthLessThanPercentage(0.7f)) {
        gun.Shoot();
        co_await Seconds(FIRST_PAUSE_SECONDS);
    }
    if (IsHealthLessThanPercentage(0.5f)) {
        gun.Shoot();
        co_await Seconds(SECOND_PAUSE_SECONDS);
    }
    gun.Shoot();
    gun.ShootBullet(-gun.LastDir(), PoolObject::Projectile);

    co_await Seconds(RECOVERY_SECONDS);
    OnEndBehaviour = true;
}

void AttackFrontBackBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
}

}  // namespace duskar

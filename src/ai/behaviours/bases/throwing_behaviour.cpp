/*
 * Plays a throwing attack as nested routines: a wind-up, a series of animated throws, and a
 * recovery before the end is reported. Each projectile leaves through a delayed call of its own,
 * so a restart calls off both the routines and that call.
 */
#include "ai/behaviours/bases/throwing_behaviour.h"

#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/camera/cm_camera_shake.h"
#include "framework/pools/pool_object.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

constexpr float WIND_UP_SECONDS = 0.5f;
constexpr float RECOVERY_SECONDS = 0.3f;
constexpr float SHAKE_INTENSITY = 0.5f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 0.2f;

}  // namespace

int ThrowingBehaviour::MaxAttacks() const { return ByHealth(1, {{1, 2}, {0.5f, 3}}); }

void ThrowingBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(IThrowing());
}

Routine ThrowingBehaviour::IThrowing() {
    co_await Seconds(WIND_UP_SECONDS);
    co_await IShoot(_distanceWeaponSO);
    co_await Seconds(RECOVERY_SECONDS);
    OnEndBehaviour = true;
}

// The number of throws is read once, so a wound taken meanwhile adds none. With the default pause,
// three throws make the attack last 0.5 + 3 * 0.75 + 0.3 = 3.05 seconds.
Routine ThrowingBehaviour::IShoot(const DistanceWeaponSO* weapon) {
    // Without a weapon nothing is thrown, but `IThrowing` still runs on to its end.
    if (!weapon) co_return;
    if (Gun().HasWeapon()) Gun().GetWeaponObject()->ResetFireRate();
    Gun().EquipWeapon(weapon, false);

    for (int left = MaxAttacks(); left > 0; --left) {
        CmCameraShake::ShakeCamera(SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);
        BodyAnimator().SetTrigger(AttackAnim());
        _rockProjectiles.clear();
        // The delay has to be shorter than the pause below, or the projectile would land in the
        // next throw's list.
        Invoke(&ThrowingBehaviour::ShootProjectile, weapon->projectileDelay);
        co_await Seconds(TimeBtwnShoots());
    }
}

Ref<BaseProyectile> ThrowingBehaviour::Shoot() {
    return Gun().DistanceShootBullet(Vec2(1), PoolObject::Rock, &_rockProjectiles);
}

void ThrowingBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
    CancelInvoke(&ThrowingBehaviour::ShootProjectile);
}

}  // namespace duskar

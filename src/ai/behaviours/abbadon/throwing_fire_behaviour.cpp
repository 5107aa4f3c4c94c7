/*
 * Adds a rage and a rest to the base's throw. IThrowThenRest wraps the base routine and holds the
 * attack unready until the rest is over, while the overrides supply the pace, the size and the
 * pool of the shots. Animation and pause both follow the animator's speed.
 */
#include "ai/behaviours/abbadon/throwing_fire_behaviour.h"

#include "ai/enemy_ai.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/pools/pool_object.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

constexpr int FIRE_REFERENCE = 0;
constexpr float TRIGGER_DISTANCE = 10;
constexpr float SECONDS_BETWEEN_BEHAVIOURS = 0.69f;
constexpr float SECONDS_BETWEEN_THROWS = 0.75f;
constexpr float ENRAGED_ANIMATION_SPEED = 2;
constexpr Vec2 FIREBALL_SIZE{1.3f, 1.3f};
constexpr float REST_SECONDS = 8;

}  // namespace

void ThrowingFireBehaviour::OnCreate() {
    ThrowingBehaviour::OnCreate();
    SetTriggerDistance(TRIGGER_DISTANCE);
    _distanceWeaponSO = UtilsClass::GetReference<const DistanceWeaponSO*>(Kind(), FIRE_REFERENCE);
    _enemyAI = GetComponent<EnemyAI>();
}

// At normal speed the pause is 0.75 seconds, and at double speed 0.75 / 2 = 0.375, so the shots
// keep step with the animation.
float ThrowingFireBehaviour::TimeBtwnShoots() const { return SECONDS_BETWEEN_THROWS / BodyAnimator().Speed(); }

void ThrowingFireBehaviour::TriggerBehaviour() {
    _enemyAI->SetTimeBetweenBehaviours(SECONDS_BETWEEN_BEHAVIOURS);
    OnEndBehaviour = false;
    StartRoutine(IThrowThenRest());
}

Routine ThrowingFireBehaviour::IThrowThenRest() {
    IsReady = false;
    // The rest is counted from the end of the throw, because the whole base routine is awaited
    // first.
    co_await IThrowing();
    co_await Seconds(REST_SECONDS);
    IsReady = true;
}

// The speed stays after the throw, so that his other attacks keep the pace of his rage.
Routine ThrowingFireBehaviour::IShoot(const DistanceWeaponSO* weapon) {
    // The speed is set before the base shoots, so a pause computed after this already uses the new
    // pace.
    BodyAnimator().SetSpeed(ByHealth(1.0f, {{0.5f, ENRAGED_ANIMATION_SPEED}}));
    co_await ThrowingBehaviour::IShoot(weapon);
}

Ref<BaseProyectile> ThrowingFireBehaviour::Shoot() {
    return Gun().DistanceShootBullet(FIREBALL_SIZE, PoolObject::Rock, &_rockProjectiles);
}

void ThrowingFireBehaviour::GameManager_OnGameLogicRestart() {
    ThrowingBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
    // Nothing else here lowers the speed, so without this the boss would begin the new game still
    // enraged.
    BodyAnimator().SetSpeed(1);
}

}  // namespace duskar

/*
 * Launches a homing projectile after a wind-up and makes it explode when its flight ends.
 * ICocoBoom times the animation and calls Fire, which puts the projectile on the _coconuts list
 * and listens for its release. OnCoconutReleased then finds those that are down, spawns the blasts
 * and takes them off the list.
 */
#include "ai/behaviours/monka/coco_boom_behaviour.h"

#include "entities/entity.h"
#include "entities/hazards/explosion_effect.h"
#include "entities/profile/reference_so.h"
#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/pool_object.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

constexpr std::string_view FOLLOW_BULLET = "FollowBullet";
constexpr int FOLLOW_WEAPON_REFERENCE = 3;

constexpr float TRIGGER_DISTANCE = 20;
/// Slower while she is unhurt, so that the wind-up is easy to read.
constexpr float UNHURT_ANIMATION_SPEED = 0.7f;
constexpr float WIND_UP_SECONDS = 1.19f;
constexpr float REST_SECONDS = 1;
constexpr int RATTLES = 3;
constexpr float SECONDS_BETWEEN_RATTLES = 0.3f;

constexpr int EXPLOSION_DAMAGE = 5;
constexpr float EXPLOSION_RADIUS = 0.5f;

}  // namespace

void CocoBoomBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    MakeStationary();
    SetTriggerDistance(TRIGGER_DISTANCE);
    _followWeaponSO = UtilsClass::GetReference<FollowWeaponSO*>(Kind(), FOLLOW_WEAPON_REFERENCE);
}

void CocoBoomBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(ICocoBoom());
}

Routine CocoBoomBehaviour::ICocoBoom() {
    IsReady = false;
    Animator& animator = BodyAnimator();
    animator.SetSpeed(IsHurt() ? 1 : UNHURT_ANIMATION_SPEED);
    animator.SetTrigger(FOLLOW_BULLET);
    // The rattle runs beside the wind-up and takes 0.9 seconds, less than the shortest wind-up of
    // 1.19. At 0.7 speed that wind-up lasts 1.7.
    StartRoutine(IRattle());
    co_await Seconds(WIND_UP_SECONDS / animator.Speed());

    animator.SetSpeed(1);
    Fire();
    // The attack counts as ended once the shot is away, but IsReady stays false and the gun keeps
    // still through the rest of 1 second.
    OnEndBehaviour = true;
    co_await Seconds(REST_SECONDS);
    Gun().SetHasControlToRotate(true);
    IsReady = true;
}

Routine CocoBoomBehaviour::IRattle() {
    for (int rattle = 0; rattle < RATTLES; ++rattle) {
        AudioManager::PlaySound(ActionType::Rattle);
        co_await Seconds(SECONDS_BETWEEN_RATTLES);
    }
}

void CocoBoomBehaviour::Fire() {
    Gun().SetHasControlToRotate(false);
    Gun().EquipWeapon(_followWeaponSO, false);
    const Ref<BaseProyectile> coconut = Gun().DistanceShootBullet(Vec2(1), PoolObject::FollowProjectile);
    if (!coconut) return;
    coconut->OnReleaseProjectile.Subscribe(this, &CocoBoomBehaviour::OnCoconutReleased);
    _coconuts.push_back(coconut);
}

void CocoBoomBehaviour::OnCoconutReleased() {
    // The loop runs over a copy because it erases from the list itself.
    for (const Ref<BaseProyectile>& coconut : std::vector(_coconuts)) {
        // The event does not say which coconut was released, so each is checked and those still
        // flying are passed over.
        if (coconut && coconut->IsInFlight()) continue;
        if (coconut) {
            // Projectiles are pooled: a handler left on would also hear the releases of later
            // flights.
            coconut->OnReleaseProjectile.Unsubscribe(this, &CocoBoomBehaviour::OnCoconutReleased);
            ExplosionEffect::Spawn(coconut->Position())
                .SetHealthSystem(GetEntity()->GetHealthSystem())
                .SetDamage(EXPLOSION_DAMAGE)
                .SetRadius(EXPLOSION_RADIUS);
        }
        std::erase(_coconuts, coconut);
    }
}

void CocoBoomBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    BodyAnimator().SetSpeed(1);
    StopAllRoutines();
    // The stopped routine can no longer give back the gun's rotation.
    Gun().SetHasControlToRotate(true);
}

}  // namespace duskar

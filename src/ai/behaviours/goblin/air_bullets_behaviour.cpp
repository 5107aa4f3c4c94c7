/*
 * Plays a timed barrage: a charge, eight shots into the air, then a rest. TriggerBehaviour starts
 * IBarrage, which paces the shots and raises OnEndBehaviour at the end. ShootIntoTheAir schedules
 * its own ShowAirBullet for each shot, so bullets come down on separate timers while the routine
 * goes on. OnCreate has to run first, as it fetches the weapon stats and dust asset that the shots
 * use.
 */
#include "ai/behaviours/goblin/air_bullets_behaviour.h"

#include "entities/entity.h"
#include "entities/hazards/air_bullet.h"
#include "entities/profile/reference_so.h"
#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

constexpr std::string_view CHARGE = "Charge";
constexpr int DUST_REFERENCE = 1;

constexpr float TRIGGER_DISTANCE = 20;
constexpr float CHARGE_SECONDS = 2;
constexpr float QUICK_CHARGE_SPEED = 1.9f;
constexpr Vec2 MUZZLE{1.619f, 0};

constexpr int MAX_SHOOTS = 8;
/// This and the rest that follows are halved as the boss is worn down.
constexpr float TIME_BETWEEN_SHOOTS = 0.3f;
constexpr float TIME_AFTER_SHOOTS = 2;

constexpr float TIME_TO_SHOW_BULLET = 1.19f;
constexpr float BULLET_RADIUS = 2.5f;
constexpr float BLAST_RADIUS = 0.69f;

}  // namespace

void AirBulletsBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    SetTriggerDistance(TRIGGER_DISTANCE);
    Gun().WeaponRenderer()->SetSortingOrder(0);
    _distanceWeaponSO = Gun().GetWeaponObject()->StatsAs<DistanceWeaponSO>();
    _dustAsset = UtilsClass::GetReference<SpriteSetPtr>(Kind(), DUST_REFERENCE);
}

void AirBulletsBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(IBarrage());
}

Routine AirBulletsBehaviour::IBarrage() {
    Animator& animator = BodyAnimator();
    GetEntity()->SetUpdateDirection(false);
    // The barrel points at the sky from the start, as a warning, and so that the first shot leaves it.
    Gun().SetLastDir(Vec2(0, 1));
    animator.SetTrigger(CHARGE);
    animator.SetSpeed(ByHealth(1.0f, {{0.8f, QUICK_CHARGE_SPEED}}));
    // The wait is divided by the animation speed so that the two stay in step: at 1.9 the 2
    // seconds shrink to about 1.05.
    co_await Seconds(CHARGE_SECONDS / animator.Speed());

    animator.SetSpeed(1);
    Gun().GunTip()->SetLocalPosition(MUZZLE);
    for (int shot = 0; shot < MAX_SHOOTS; ++shot) {
        ShootIntoTheAir();
        // Health is read again for each shot, so a boss hurt in mid-barrage speeds up at once.
        // With 0.15 in place of 0.3, eight pauses take 1.2 seconds, not 2.4.
        const float pause = ByHealth(TIME_BETWEEN_SHOOTS, {{0.7f, TIME_BETWEEN_SHOOTS / 2}});
        co_await Seconds(pause);
    }

    const float rest = ByHealth(TIME_AFTER_SHOOTS, {{0.5f, TIME_AFTER_SHOOTS / 2}});
    co_await Seconds(rest);
    GetEntity()->SetUpdateDirection(true);
    OnEndBehaviour = true;
}

void AirBulletsBehaviour::ShootIntoTheAir() {
    // With y fixed at 1 and x between -1 and 1, the look direction leans at most 45 degrees from
    // straight up.
    GetEntity()->SetLookDirection(Normalized(Vec2(Random::Range(-1.0f, 1.0f), 1)));
    BaseProyectile& shot = *Gun().ShootBullet(Gun().LastDir(), PoolObject::Projectile);
    shot.SetDetectCollision(false);
    shot.Release(TIME_TO_SHOW_BULLET, false);

    AudioManager::PlaySound(_distanceWeaponSO->shootAudio);
    Gun().AnimateWeaponTrigger();
    Invoke(&AirBulletsBehaviour::ShowAirBullet, TIME_TO_SHOW_BULLET);
}

void AirBulletsBehaviour::ShowAirBullet() {
    const Ref<Object>& target = GetEntity()->LastTarget();
    // The target's place is read as the bullet comes down, not when the shot went up. Without a
    // target the spot is picked round the boss itself, in both cases within 2.5 units.
    const Vec2 spot = (target ? target->Position() : Position()) + Random::InsideUnitCircle() * BULLET_RADIUS;

    AirBullet& bullet = *PoolManager::Instance->GetPooledObject<AirBullet>(PoolObject::AirBullet);
    bullet.SetLightParams(*_distanceWeaponSO).SetBullet(spot, 0, *_distanceWeaponSO, BLAST_RADIUS);
    bullet.SetOwner(&Gun());
    bullet.SetImpactAsset(_dustAsset);
}

void AirBulletsBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    // A barrage stopped here never reaches its own closing lines, so the speed and the facing are
    // put back below.
    StopAllRoutines();
    BodyAnimator().SetSpeed(1);
    GetEntity()->SetUpdateDirection(true);
}

}  // namespace duskar

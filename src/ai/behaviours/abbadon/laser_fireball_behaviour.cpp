/*
 * Burns one or two lasers while fire is shot upward and comes down round the target. The lasers
 * run as routines of their own, and the firing loop learns that they have ended from the entity
 * being allowed to turn again. Each rising shot is only a picture: ShowAirBullet later puts the
 * falling bullet in its place. The beams belong to the pool, so they are taken in Start or on a
 * later enabling and given back on disabling. The step to two lasers is never undone here.
 */
#include "ai/behaviours/abbadon/laser_fireball_behaviour.h"

#include "ai/enemy_ai.h"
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
#include "platform/render/effects/line_renderer.h"

namespace duskar {
namespace {

constexpr std::string_view LASER_DOBLE = "LaserDoble";
constexpr int AIR_BULLET_WEAPON_REFERENCE = 1;
constexpr int LASER_MATERIAL_REFERENCE = 2;
constexpr int LASER_SOUND_REFERENCE = 4;

/// The eyes in his palms, below the elbows.
constexpr std::string_view RIGHT_FOREARM = "SPR_RightArm/SPR_Rightfoot";
constexpr std::string_view LEFT_FOREARM = "SPR_LeftArm/SPR_Leftfoot";
constexpr Vec2 RIGHT_POINT{0.089f, -1.602f};
constexpr Vec2 LEFT_POINT{-0.233f, -1.797f};

constexpr float SECONDS_BETWEEN_BEHAVIOURS = 1.19f;
constexpr float TWO_LASERS_BELOW = 0.4f;
constexpr float SECONDS_BEFORE_SHOTS = 1.19f;
constexpr float SECONDS_BETWEEN_SHOTS = 0.4f;
constexpr float REST_SECONDS = 4.19f;

/// Of the upward direction, either way.
constexpr float SHOT_SPREAD = 0.69f;
constexpr float SHOT_SIZE = 1.5f;
constexpr float SECONDS_IN_THE_AIR = 1.19f;
constexpr float SCATTER_RADIUS = 3.19f;
constexpr float FALLING_ROTATION = -90;
constexpr float BLAST_RADIUS = 0.5f;
constexpr float SHAKE_INTENSITY = 0.2f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 0.2f;

Ref<Object> AddPoint(const Object& root, std::string_view forearm, std::string_view name, Vec2 position) {
    // The path finds the forearm only if it already hangs from its arm. Otherwise the result is
    // empty, and CreateLasers falls back on the figure itself.
    const Ref<Object> parent = root.Find(forearm);
    if (!parent) return {};
    const Ref<Object> point = Object::Create(std::string(name), parent);
    point->SetLocalPosition(position);
    return point;
}

}  // namespace

void LaserFireballBehaviour::Start() {
    EntityBehaviour::Start();
    _enemyAI = GetComponent<EnemyAI>();
    _distanceWeaponSO = UtilsClass::GetReference<const DistanceWeaponSO*>(Kind(), AIR_BULLET_WEAPON_REFERENCE);
    _laserClip = UtilsClass::GetReference<const AudioClip*>(Kind(), LASER_SOUND_REFERENCE);

    const Object& figure = BodyAnimator().GetObject();
    // The points must exist before CreateLasers, which chooses the origins of the beams from them.
    _rightLaserPoint = AddPoint(figure, RIGHT_FOREARM, "RightPoint", RIGHT_POINT);
    _leftLaserPoint = AddPoint(figure, LEFT_FOREARM, "LeftPoint", LEFT_POINT);
    CreateLasers();
    _hasStarted = true;
}

// The beams are the pool's, and go back to it when the boss goes. A boss that comes back takes new ones.
void LaserFireballBehaviour::OnEnable() {
    // An enabling that comes before Start makes no beams, since the points and the sound are not
    // there yet. The second test keeps beams already held from being replaced without release.
    if (_hasStarted && !_laserBase) CreateLasers();
}

void LaserFireballBehaviour::OnDisable() {
    EntityBehaviour::OnDisable();
    ReleaseLasers();
}

void LaserFireballBehaviour::CreateLasers() {
    const Ref<Object> figure = &BodyAnimator().GetObject();
    // The first laser leaves from the figure until the second stage has begun. A boss who is
    // disabled and enabled after that gets it back at his right palm.
    _laserBase.emplace(*this, TakeLine(), _startTwoLasers && _rightLaserPoint ? _rightLaserPoint : figure, _laserClip);
    _sndLaserBase.emplace(*this, TakeLine(), _leftLaserPoint ? _leftLaserPoint : figure, _laserClip);
    _sndLaserBase->InvertClockwise();
}

void LaserFireballBehaviour::ReleaseLasers() {
    if (_laserBase) _laserBase->Release();
    if (_sndLaserBase) _sndLaserBase->Release();
    // The emptied optionals tell OnEnable that new beams are needed.
    _laserBase.reset();
    _sndLaserBase.reset();
}

Ref<LineRenderer> LaserFireballBehaviour::TakeLine() const {
    const Ref<LineRenderer> line = PoolManager::Instance->GetPooledObject<LineRenderer>(PoolObject::Laser);
    // The material is set on each taking because the pool's beams are shared:
    // FirePatternsBehaviour takes them too and gives them materials of its own.
    line->SetMaterial(UtilsClass::GetReference<MaterialPtr>(Kind(), LASER_MATERIAL_REFERENCE));
    return line;
}

void LaserFireballBehaviour::TriggerBehaviour() {
    _enemyAI->SetTimeBetweenBehaviours(SECONDS_BETWEEN_BEHAVIOURS);
    IsReady = false;
    OnEndBehaviour = false;
    StartRoutine(ILasersAndFire());
}

Routine LaserFireballBehaviour::ILasersAndFire() {
    // The change is made once, at the start of a use. A boss who falls below 40 % in the middle of
    // one gets his second laser at the next, and keeps it even if he is healed.
    if (IsHealthLessThanPercentage(TWO_LASERS_BELOW) && !_startTwoLasers) {
        BodyAnimator().SetBool(LASER_DOBLE, true);
        if (_rightLaserPoint) _laserBase->SetLaserTip(_rightLaserPoint);
        _startTwoLasers = true;
    }
    if (_startTwoLasers) StartRoutine(_sndLaserBase->ILaser());
    StartRoutine(_laserBase->ILaser());
    // The lasers need this time to stop the re-aiming. If the entity may still turn when the wait
    // is over, the loop below ends at once and no fire goes up.
    co_await Seconds(SECONDS_BEFORE_SHOTS);

    if (Gun().HasWeapon()) Gun().GetWeaponObject()->ResetFireRate();
    Gun().EquipWeapon(_distanceWeaponSO, false);
    // Each laser stops the boss re-aiming while it burns, and lets him again when it goes out.
    while (!GetEntity()->UpdateDirection()) {
        ShootIntoTheAir();
        co_await Seconds(SECONDS_BETWEEN_SHOTS);
    }

    OnEndBehaviour = true;
    co_await Seconds(REST_SECONDS);
    IsReady = true;
}

void LaserFireballBehaviour::ShootIntoTheAir() {
    // At the edge of the spread the direction is (0.69, 1), which leans about 35 degrees from the
    // vertical.
    const Vec2 upward = Normalized(Vec2(Random::Range(-SHOT_SPREAD, SHOT_SPREAD), 1));
    BaseProyectile& shot = *Gun().ShootBullet(upward, PoolObject::Projectile);
    // The rising shot must not hit anything on its way, since the blow is left to the bullet that
    // falls.
    shot.SetDetectCollision(false);
    shot.SetSize(SHOT_SIZE, SHOT_SIZE);
    shot.Release(SECONDS_IN_THE_AIR, false);

    AudioManager::PlaySound(_distanceWeaponSO->shootAudio);
    Gun().AnimateWeaponTrigger();
    // The delay equals the life of the rising shot, so one vanishes as the other appears. With a
    // shot every 0.4 seconds, up to three are on their way at once.
    Invoke(&LaserFireballBehaviour::ShowAirBullet, SECONDS_IN_THE_AIR);
}

// What has gone up comes down, whatever has happened to the boss meanwhile.
void LaserFireballBehaviour::ShowAirBullet() {
    const Ref<Object>& target = GetEntity()->LastTarget();
    // The target's place is read when the bullet starts to fall, not when the shot went up, so the
    // fire follows a moving player. Without a target it falls round the boss.
    const Vec2 spot = (target ? target->Position() : Position()) + Random::InsideUnitCircle() * SCATTER_RADIUS;

    AirBullet& bullet = *PoolManager::Instance->GetPooledObject<AirBullet>(PoolObject::AirBullet);
    bullet.SetLightParams(*_distanceWeaponSO).SetBullet(spot, FALLING_ROTATION, *_distanceWeaponSO, BLAST_RADIUS);
    bullet.SetOwner(&Gun());
    bullet.SetCameraShake(true, SHAKE_INTENSITY, SHAKE_FREQUENCY, SHAKE_SECONDS);
    bullet.SetSize(SHOT_SIZE, SHOT_SIZE);
}

void LaserFireballBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
    // The routines that drive the lasers were started on this behaviour and have just been
    // stopped, so the beams are ended by hand. A disabled boss holds none, hence the tests.
    if (_laserBase) _laserBase->CutShort();
    if (_sndLaserBase) _sndLaserBase->CutShort();
}

}  // namespace duskar

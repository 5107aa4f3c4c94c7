/*
 * Breathes fire in stages: a roar, flames that grow to full length, a sweep, and a recovery.
 * During the sweep two routines run beside it, one setting alight what has health and one
 * releasing projectiles. Both look along the gun's rotation, which `ISweep` turns, and both end
 * when `_canBurned` is cleared. Aim and gun control are taken away for the breath, and `PutOut`
 * followed by `TakeAimAgain` gives them back, after a full breath as after a restart.
 */
#include "ai/behaviours/dragon/fire_breath_behaviour.h"

#include "entities/entity.h"
#include "entities/hazards/fire_breath.h"
#include "entities/health/health_system.h"
#include "entities/profile/reference_so.h"
#include "entities/projectiles/throw_projectile.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/particle_effect.h"

namespace duskar {
namespace {

constexpr std::string_view FIRE = "Fire";
constexpr int FIRE_EFFECT_REFERENCE = 0;
constexpr int ROAR_REFERENCE = 3;
constexpr int FIRE_SOUND_REFERENCE = 4;

constexpr float TRIGGER_DISTANCE = 5;
constexpr Vec2 THROAT{0, 1};
constexpr float ROAR_SECONDS = 0.6f;
constexpr float RECOVERY_SECONDS = 1;
constexpr float SECONDS_BETWEEN_BURNS = 0.25f;

constexpr float TARGET_LENGTH_FIRE = 10;
/// Units a second.
constexpr float FIRE_GROWTH = 7;
/// The cone's whole width, in degrees.
constexpr float ANGLE_FIRE = 25;
constexpr float FULL_TURN = 360;
/// Degrees a second.
constexpr float ROTATION_SPEED = 150;
// That is 225 degrees a second, so the sweep's goal goes round in 1.6 seconds instead of 2.4.
constexpr float FURIOUS_ROTATION_SPEED = ROTATION_SPEED * 1.5f;
/// The share of its lag behind the sweep that the cone makes up in a second.
constexpr float CATCH_UP_RATE = 2;

}  // namespace

void FireBreathBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    SetTriggerDistance(TRIGGER_DISTANCE);
    _roarClip = UtilsClass::GetReference<const AudioClip*>(Kind(), ROAR_REFERENCE);
    _fireClip = UtilsClass::GetReference<const AudioClip*>(Kind(), FIRE_SOUND_REFERENCE);
    // One mask serves both searches; each then picks out its own kind by component.
    _targetLayer = LayerMask::Named({"Player", "Pet", "Attack"});
}

void FireBreathBehaviour::Start() {
    EntityBehaviour::Start();
    Gun().GunTransform()->SetLocalPosition(THROAT);
    const auto* fireEffect = UtilsClass::GetReference<const Template*>(Kind(), FIRE_EFFECT_REFERENCE);
    // As a child of the gun's transform, the effect turns with it, so turning the gun turns the
    // flames.
    _fireParticles = fireEffect->Instantiate({.parent = Gun().GunTransform()})->GetComponent<ParticleEffect>();
    _fireParticles->GetComponent<FireBreath>()->SetOwner(&Gun());
}

void FireBreathBehaviour::OnDisable() {
    EntityBehaviour::OnDisable();
    // The audio manager may be gone before this behaviour is disabled.
    if (AudioManager::Instance) StopSounds();
}

void FireBreathBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    Gun().ToggleWeaponVisibility(false);
    // Flipped before the breath, so the first one goes counter-clockwise. A breath that is broken
    // off still counts as a turn.
    _rightDirection = !_rightDirection;
    StartRoutine(IBreath());
}

Routine FireBreathBehaviour::IBreath() {
    AudioManager::PlaySound(_roarClip, {.withPitch = false});
    BodyAnimator().SetBool(FIRE, true);
    co_await Seconds(ROAR_SECONDS);

    AudioManager::PlaySound(_fireClip, {.withPitch = false});
    _fireParticles->Play();
    GetEntity()->SetUpdateTarget(false);
    Gun().SetHasControlToRotate(false);
    const float initialAngle = AngleOf(Gun().LastDir());
    // The flames need 10 / 7, about 1.43 seconds, to reach full length, and the cone does no harm
    // until then.
    co_await Seconds(TARGET_LENGTH_FIRE / FIRE_GROWTH);

    // This must come before the two routines start, as their loops run only while the flag is set.
    SetBurning(true);
    StartRoutine(IDetectPlayer());
    StartRoutine(IEraseProjectiles());
    co_await ISweep(initialAngle);

    PutOut();
    co_await Seconds(RECOVERY_SECONDS);
    TakeAimAgain();
    OnEndBehaviour = true;
}

Routine FireBreathBehaviour::ISweep(float initialAngle) {
    Object& cone = *Gun().GunTransform();
    const float speed = ByHealth(ROTATION_SPEED, {{0.5f, FURIOUS_ROTATION_SPEED}});
    for (float swept = 0; swept < FULL_TURN;) {
        swept += speed * Time::Delta();
        // `swept` is how far the goal has gone, and the cone trails it, by up to speed /
        // `CATCH_UP_RATE`: 75 degrees at the normal speed, 112.5 at the furious one. That quotient
        // must stay below 180, or the shortest way to the goal would flip to the other side.
        const float lag = DeltaAngle(cone.Rotation(), initialAngle + (_rightDirection ? swept : -swept));
        cone.SetRotation(cone.Rotation() + lag * CATCH_UP_RATE * Time::Delta());
        GetEntity()->SetLookDirection(DirectionOf(cone.Rotation()));
        co_await NextFrame();
    }
}

Routine FireBreathBehaviour::IDetectPlayer() {
    while (_canBurned) {
        const std::vector<Ref<Collider>> caught = CollidersInCone();
        for (const Ref<Collider>& collider : caught) {
            // The list outlives the waits below, so a collider may have gone, or the fire may be
            // out, by the time its turn comes.
            const Ref<HealthSystem> health = collider ? collider->GetComponent<HealthSystem>() : nullptr;
            if (!health || !_canBurned) continue;
            health->Effect(StatsDebuffs::Fire, &Gun());
            // The wait follows each one burned, so two in the cone are each burned about every
            // half second.
            co_await Seconds(SECONDS_BETWEEN_BURNS);
        }
        co_await NextFrame();
    }
}

Routine FireBreathBehaviour::IEraseProjectiles() {
    while (_canBurned) {
        for (const Ref<Collider>& collider : CollidersInCone()) {
            const Ref<BaseProyectile> projectile = collider->GetComponent<BaseProyectile>();
            // Thrown projectiles pass through the fire; the others go back.
            if (projectile && !projectile.As<ThrowProjectile>()) projectile->Release();
        }
        co_await NextFrame();
    }
}

// Measured from the boss's own position, along the way the flames point.
std::vector<Ref<Collider>> FireBreathBehaviour::CollidersInCone() const {
    const float facing = Gun().GunTransform()->Rotation();
    std::vector<Ref<Collider>> found = Physics::OverlapCircle(Position(), TARGET_LENGTH_FIRE, _targetLayer);
    std::erase_if(found, [&](const Ref<Collider>& collider) {
        // The angle to the collider's position decides, not its edge. Half the width is 12.5
        // degrees, and the difference wraps: facing 350, something at 2 is 12 away and caught,
        // something at 5 is not.
        return std::abs(DeltaAngle(facing, AngleOf(collider->Position() - Position()))) > ANGLE_FIRE / 2;
    });
    return found;
}

void FireBreathBehaviour::SetBurning(bool burning) {
    _canBurned = burning;
    // Near the mouth the cone is thinner than the flames, and their own trigger does the burning.
    _fireParticles->GetComponent<Collider>()->SetEnabled(burning);
}

// Clearing the flag is what ends the two side routines after a full sweep. Flames already in the
// air are left to `TakeAimAgain`.
void FireBreathBehaviour::PutOut() {
    _fireParticles->Stop();
    BodyAnimator().SetBool(FIRE, false);
    SetBurning(false);
    StopSounds();
}

void FireBreathBehaviour::StopSounds() const {
    AudioManager::StopSound(_roarClip);
    AudioManager::StopSound(_fireClip);
}

void FireBreathBehaviour::TakeAimAgain() {
    // The flames turn with the aim, and the last of them would be swung onto the player.
    _fireParticles->Clear();
    Gun().SetHasControlToRotate(true);
    GetEntity()->SetUpdateTarget(true);
    Gun().ToggleWeaponVisibility(true);
}

void FireBreathBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    // The routines go first, so that none of them can relight the fire or take the aim away again
    // after the clean-up.
    StopAllRoutines();
    PutOut();
    TakeAimAgain();
}

}  // namespace duskar

/*
 * Runs a charge as one routine: warnings in turn, a fixed aim, the launch, a daze and a recovery.
 * On the way `IDash` switches contact damage, aim tracking and animator flags, and switches them
 * back only as it gets there. A restart that stops it halfway must therefore undo them all itself.
 */
#include "ai/behaviours/dragon/dash_behaviour.h"

#include "entities/entity.h"
#include "entities/hazards/dash_damage.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/audio/audio_manager.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

constexpr std::string_view PREPARING_CHARGING = "IsPreparingCharging";
constexpr std::string_view CHARGING = "IsCharging";
constexpr std::string_view STUN = "Stun";
constexpr int WIND_UP_SOUND_REFERENCE = 1;

/// From the moment that the aim is fixed.
constexpr float LAUNCH_SECONDS = 0.1f;
constexpr DashArgs CHARGE{
    .startSpeed = 20, .acceleration = 69, .decceleration = 112, .duration = 0.5f, .dashCooldown = 0.12f};
constexpr float STUN_DURATION = 2.5f;
constexpr float RECOVERY_SECONDS = 1.75f;
constexpr float QUICK_RECOVERY_SECONDS = 0.4f;

}  // namespace

void DashBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    _dashDamage = GetObject().GetComponentInChildren<DashDamage>();
}

void DashBehaviour::Start() {
    EntityBehaviour::Start();
    _dashDamage->SetOwner(&Gun());
}

void DashBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    _dashDamage->StopDamage();
    StartRoutine(IDash());
}

Routine DashBehaviour::IDash() {
    // Fewer warnings as health falls: at 0.9 of full health there are two, at 0.7 only one.
    for (int left = ByHealth(3, {{1, 2}, {0.8f, 1}}); left > 0; --left) co_await IWindUp();
    co_await NextFrame();

    _dashDamage->Initialize(&Kind());
    _dashDamage->StartDamage();
    GetEntity()->SetUpdateTarget(false);
    // The direction is kept from before the launch delay, so a target that moves during that 0.1
    // seconds is not followed. Contact damage is already on by then.
    const Vec2 direction = Gun().LastDir();
    co_await Seconds(LAUNCH_SECONDS);

    BodyAnimator().SetBool(CHARGING, true);
    GetEntity()->DashEntity(CHARGE, direction);
    co_await Seconds(CHARGE.duration);

    _dashDamage->StopDamage();
    BodyAnimator().SetTrigger(STUN);
    // The daze and the recovery shorten at different thresholds. An unhurt boss is out for 2.5 +
    // 1.75 = 4.25 seconds, one at 0.4 of its health for about 0.83 + 0.4 = 1.23.
    const float stunSeconds = ByHealth(STUN_DURATION, {{0.8f, STUN_DURATION / 3}});
    co_await Seconds(stunSeconds);

    BodyAnimator().SetBool(CHARGING, false);
    const float recoverySeconds = ByHealth(RECOVERY_SECONDS, {{0.5f, QUICK_RECOVERY_SECONDS}});
    co_await Seconds(recoverySeconds);
    GetEntity()->SetUpdateTarget(true);
    OnEndBehaviour = true;
}

Routine DashBehaviour::IWindUp() {
    Animator& animator = BodyAnimator();
    animator.SetBool(PREPARING_CHARGING, true);
    // Enters the wind-up at once, so that it is that state's length which counts.
    animator.Advance(0);
    AudioManager::PlaySound(UtilsClass::GetReference<const AudioClip*>(Kind(), WIND_UP_SOUND_REFERENCE));
    co_await Seconds(animator.StateLength());
    animator.SetBool(PREPARING_CHARGING, false);
}

void DashBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
    // For an inactive object only the routines are stopped; its rig and movement are left alone.
    if (!GetObject().IsActive()) return;

    BodyAnimator().SetBool(CHARGING, false);
    BodyAnimator().SetBool(PREPARING_CHARGING, false);
    AudioManager::StopSound(UtilsClass::GetReference<const AudioClip*>(Kind(), WIND_UP_SOUND_REFERENCE));
    _dashDamage->StopDamage();
    // `IDash` turns tracking on again only at its very end, so a charge stopped earlier would
    // leave the boss no longer following its target.
    GetEntity()->SetUpdateTarget(true);
    // A dead boss no longer collides, and the charge would carry it and its loot through the wall.
    GetEntity()->ResetEntityMovement();
}

}  // namespace duskar

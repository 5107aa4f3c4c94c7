/*
 * Delivers one strike per trigger: IStrike plays the attack animation, waits out the wind-up,
 * shoots and raises OnEndBehaviour after a short recovery.
 */
#include "ai/behaviours/knight/knight_cetro_behaviour.h"

#include "entities/weapons/gun_behaviour.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

constexpr std::string_view ATTACK = "Attack";
constexpr float TRIGGER_DISTANCE = 2;
constexpr float WIND_UP_SECONDS = 1.19f;
constexpr float HURT_ANIMATION_SPEED = 2;
constexpr float RECOVERY_SECONDS = 0.3f;

}  // namespace

void KnightCetroBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    SetTriggerDistance(TRIGGER_DISTANCE);
}

void KnightCetroBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(IStrike());
}

Routine KnightCetroBehaviour::IStrike() {
    Animator& animator = BodyAnimator();
    animator.SetTrigger(ATTACK);
    if (IsHurt()) animator.SetSpeed(HURT_ANIMATION_SPEED);
    // The wait follows the animation speed, so the blow falls at the same point of the swing: 1.19
    // seconds, or 0.595 at double speed.
    co_await Seconds(WIND_UP_SECONDS / animator.Speed());

    animator.SetSpeed(1);
    Gun().Shoot();
    co_await Seconds(RECOVERY_SECONDS);
    OnEndBehaviour = true;
}

void KnightCetroBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
    // A strike stopped during its wind-up would otherwise leave the animator at double speed.
    BodyAnimator().SetSpeed(1);
}

}  // namespace duskar

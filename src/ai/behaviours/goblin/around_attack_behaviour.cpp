/*
 * Holds out a melee swing while the look direction is turned through a full circle.
 * TriggerBehaviour starts ISpin, which forces the swing, freezes weapon animator and facing
 * through SetSpinning, steps the angle each frame, then lets both go and raises OnEndBehaviour.
 */
#include "ai/behaviours/goblin/around_attack_behaviour.h"

#include "entities/entity.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/melee_weapon_so.h"
#include "platform/animation/animator.h"

namespace duskar {
namespace {

constexpr int WEAPON_REFERENCE = 0;
constexpr float TRIGGER_DISTANCE = 3;
constexpr float SPIN_SECONDS = 0.15f;
constexpr float FULL_TURN = 360;

}  // namespace

void AroundAttackBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    Gun().SetMeleeWeaponData(UtilsClass::GetReference<const MeleeWeaponSO*>(Kind(), WEAPON_REFERENCE));
    SetTriggerDistance(TRIGGER_DISTANCE);
}

void AroundAttackBehaviour::TriggerBehaviour() {
    OnEndBehaviour = false;
    StartRoutine(ISpin());
}

Routine AroundAttackBehaviour::ISpin() {
    const Vec2 ahead = Gun().LastDir();
    Gun().ForceMeleeShoot();
    SetSpinning(true);
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // Clamp01 stops a late frame from overshooting: 0.05 seconds gives 120 degrees, while 0.2
        // gives 360, so the spin ends where it began.
        GetEntity()->SetLookDirection(Rotated(ahead, Clamp01(elapsed / SPIN_SECONDS) * FULL_TURN));
        if (elapsed >= SPIN_SECONDS) break;
        co_await NextFrame();
    }
    SetSpinning(false);
    OnEndBehaviour = true;
}

// The weapon's animator is frozen in the first frame of its swing, in which the hit box is on.
void AroundAttackBehaviour::SetSpinning(bool spinning) {
    GetEntity()->SetUpdateDirection(!spinning);
    Gun().GetAnimator()->SetEnabled(!spinning);
}

void AroundAttackBehaviour::GameManager_OnGameLogicRestart() {
    // The disabled animator is the sign of a spin cut short; without it there is nothing to put
    // back.
    if (!Gun().GetAnimator()->IsEnabled()) SetSpinning(false);
    EntityBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
}

}  // namespace duskar

/*
 * Answers blows with a melee lash once enough have been counted, and loops the cape's frames
 * meanwhile. CheckCanAttack counts and decides, OnAttack plays the animation, and DoMeleeShot sets
 * the count back. Start also moves the gun's tip and the laser's to one hand, so LaserBehaviour
 * must have run its own Start by then.
 */
#include "ai/behaviours/nigromante/nigro_counter_behaviour.h"

#include "ai/behaviours/nigromante/laser_behaviour.h"
#include "entities/entity.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/melee_weapon_so.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

using UtilsClass::GetReference;

constexpr std::string_view WEAPON_TRIGGER_MELEE = "WeaponTriggerMelee";
constexpr int MELEE_REFERENCE = 3;
constexpr int FIRST_CAPE_REFERENCE = 5;
constexpr float CAPE_FRAME_SECONDS = 0.15f;
/// The flame in his far hand. A mark of its own, since a shot puts the weapon holder's muzzle where its record says.
constexpr std::string_view FLAME = "SPR_LeftArm/SPR_LeftHand";

}  // namespace

void NigroCounterBehaviour::Start() {
    CounterBehaviour::Start();
    // Without such a reference the melee weapon already set stays in use.
    if (const auto* melee = GetReference<MeleeWeaponSO*>(Kind(), MELEE_REFERENCE)) SetMeleeToUse(melee);

    const Object& figure = BodyAnimator().GetObject();
    _capeRenderer = figure.Find("SPR_RightArm")->GetComponent<SpriteRenderer>();
    for (int frame = 0; frame < CAPE_FRAMES; ++frame)
        _capeSprites[frame] = GetReference<SpritePtr>(Kind(), FIRST_CAPE_REFERENCE + frame);
    // An OnEnable that came before Start found no renderer and started nothing, so the cape is set
    // going here.
    StartCape();

    const Ref<Object> hand = figure.Find(FLAME);
    Gun().SetGunTip(hand);
    GetComponent<LaserBehaviour>()->GetLaserBase()->SetLaserTip(hand);
}

void NigroCounterBehaviour::OnEnable() {
    CounterBehaviour::OnEnable();
    StartCape();
}

void NigroCounterBehaviour::OnDisable() {
    CounterBehaviour::OnDisable();
    // Ends the cape's loop; OnEnable starts it again from the frame it had reached.
    StopAllRoutines();
}

bool NigroCounterBehaviour::CheckCanAttack() {
    // Counted even when the base class then refuses the attack.
    ++_attackedCounter;
    const int patience = ByHealth(4, {{1, 3}, {0.8f, 2}, {0.5f, 1}});
    // The threshold is drawn afresh at each call. Unhurt, patience is 4: a count of 3 is too low
    // for any draw, a count of 8 meets them all, and between them it is chance.
    return CounterBehaviour::CheckCanAttack() && _attackedCounter >= Random::Range(patience, 2 * patience);
}

void NigroCounterBehaviour::OnAttack() {
    CounterBehaviour::OnAttack();
    BodyAnimator().SetTrigger(WEAPON_TRIGGER_MELEE);
}

void NigroCounterBehaviour::DoMeleeShot() {
    CounterBehaviour::DoMeleeShot();
    // The count goes back when the blow is struck, not in OnAttack, so those added in between are
    // wiped too.
    _attackedCounter = 0;
}

void NigroCounterBehaviour::GameManager_OnGameLogicRestart() {
    CounterBehaviour::GameManager_OnGameLogicRestart();
    _attackedCounter = 0;
}

void NigroCounterBehaviour::StartCape() {
    if (!_capeRenderer || !IsActiveAndEnabled()) return;
    // Two loops would share one index and run the cape too fast. This stops every coroutine of
    // this behaviour, so another one started here would end as well.
    StopAllRoutines();
    StartRoutine(ICape());
}

Routine NigroCounterBehaviour::ICape() {
    while (true) {
        _capeRenderer->SetSprite(_capeSprites[_currentCapeIndex]);
        // Wraps from 6 to 0; seven frames of 0.15 seconds make a cycle of about 1.05 seconds.
        _currentCapeIndex = (_currentCapeIndex + 1) % CAPE_FRAMES;
        co_await Seconds(CAPE_FRAME_SECONDS);
    }
}

}  // namespace duskar

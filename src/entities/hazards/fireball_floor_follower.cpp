/*
 * Runs a floor attack in two stages, a warning that does no harm and then a burst of fire that can
 * hurt one victim. SetFireball resets the pooled object to the warning stage, SetWarningPosition
 * moves it, and InvokeExplosion swaps in the attack, turns the collider on and sets a timer for
 * Release. Release, which the OnGenerate event of LoadingManager also triggers, starts IDieDown,
 * and that routine hands the object back to the pool once the fire has faded.
 */
#include "entities/hazards/fireball_floor_follower.h"

#include "dungeon/generation/loading_manager.h"
#include "entities/hazards/hazard_victim.h"
#include "framework/pools/generic_object.h"
#include "platform/animation/animator.h"
#include "platform/assets/fields.h"
#include "platform/render/effects/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace duskar {
namespace {

constexpr int DAMAGE = 5;
constexpr Vec2 WARNING_OFFSET{0, -0.5f};
constexpr float EXPLODING_TIME = 1.12f;
constexpr float FADE_SECONDS = 0.19f;

}  // namespace

void FireballFloorFollower::Describe(Fields<FireballFloorFollower>& fields) {
    fields.Required("warningObject", &FireballFloorFollower::_warningObject);
    fields.Required("attackObject", &FireballFloorFollower::_attackObject);
    fields.Required("collider", &FireballFloorFollower::_collider);
    fields.Required("fireParticles", &FireballFloorFollower::_fireParticles);
}

void FireballFloorFollower::OnCreate() { _attackObjectAnim = _attackObject->GetComponent<Animator>(); }

void FireballFloorFollower::OnEnable() {
    if (LoadingManager::Instance) LoadingManager::Instance->OnGenerate.Subscribe(this, &FireballFloorFollower::Release);
}

void FireballFloorFollower::OnTriggerEnter(Collider& other) {
    const Ref<IDamageable> victim = HazardVictim(other);
    // The order matters: a touch that yields no victim returns before the exchange, so a wall or
    // an enemy does not use up the single hit. The first real victim sets the flag, and later ones
    // are ignored until SetFireball clears it.
    if (!victim || std::exchange(_madeDamage, true)) return;
    victim->Damage(DAMAGE, _gunOwner);
    victim->Effect(StatsDebuffs::Fire, _gunOwner);
}

// Every use ends here, also one that the pools recall, so that nothing of it reaches the next.
void FireballFloorFollower::OnDisable() {
    CancelAllInvokes();
    // A fade still running would go on lowering the alpha of the next use.
    Tweens::KillAll(*_attackObject);
    if (!LoadingManager::Instance) return;
    LoadingManager::Instance->OnGenerate.Unsubscribe(this, &FireballFloorFollower::Release);
}

void FireballFloorFollower::SetFireball(const Ref<GunBehaviour>& owner) {
    _gunOwner = owner;
    _madeDamage = false;
    _warningObject->SetActive(true);
    _attackObject->GetObject().SetActive(false);
    // The collider stays off during the warning, so standing on it costs nothing until
    // InvokeExplosion.
    _collider->SetEnabled(false);
}

void FireballFloorFollower::SetWarningPosition(Vec2 position) { GetObject().SetPosition(position + WARNING_OFFSET); }

void FireballFloorFollower::InvokeExplosion() {
    _warningObject->SetActive(false);
    // The last use ended with alpha 0 and the animator disabled, so both have to be restored
    // before the attack is shown again.
    _attackObject->SetAlpha(1);
    _attackObjectAnim->SetEnabled(true);
    _attackObject->GetObject().SetActive(true);
    _fireParticles->Play();
    _collider->SetEnabled(true);
    Invoke(&FireballFloorFollower::Release, EXPLODING_TIME);
}

void FireballFloorFollower::Release() {
    // The timer and the event can both call this; while one IDieDown runs, a second call does
    // nothing.
    if (IsActiveAndEnabled() && !_dyingDown.IsRunning()) _dyingDown = StartRoutine(IDieDown());
}

Routine FireballFloorFollower::IDieDown() {
    _fireParticles->Stop();
    // Turned off before the fade, so that the dying fire hurts nobody.
    _collider->SetEnabled(false);
    _warningObject->SetActive(false);
    _attackObjectAnim->SetEnabled(false);
    Tweens::Fade(*_attackObject, 0, FADE_SECONDS);
    // The particles and the 0.19 second fade end at different times, and releasing at the first
    // would cut the other off.
    co_await Until([this] { return !_fireParticles->IsAlive() && _attackObject->GetColor().a == 0; });

    _attackObject->GetObject().SetActive(false);
    GetComponent<GenericObject>()->Release();
}

}  // namespace duskar

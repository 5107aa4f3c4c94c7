/*
 * Runs the pet as a state machine around `Chase`. `Follow` is only a short delay before it, and
 * `Attack` and `TriggerBehaviour` come back to it by way of `Follow`. While there is a target the
 * pet closes in on it and rolls now and then for a special attack; without one it trails the
 * entity it follows. `_attackDistance` is shared between the states: a successful roll swaps in
 * the attack's trigger distance, and `Chase` resets it once in range.
 */
#include "ai/pet_ai.h"

#include "ai/bodies/bot.h"
#include "ai/entity_behaviour.h"
#include "dungeon/flow/game_manager.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/utils/chance.h"
#include "platform/assets/fields.h"

namespace duskar {
namespace {

/// A pet that has fallen this far behind is put beside the player.
constexpr float TELEPORT_DISTANCE = 10;
/// Of chasing, between rolls for a special attack.
constexpr float ROLL_SECONDS = 2;

}  // namespace

void PetAI::Describe(Fields<PetAI>& fields) {
    EntityAI::Describe(fields);
    fields.Optional("followTarget", &PetAI::_followTarget);
}

void PetAI::OnEnable() {
    EntityAI::OnEnable();
    // Needed before the state starts, since `Distance` and `KeepUp` dereference the followed
    // entity without a check.
    AssignFollowPlayer();
    SetState(EntityState::Follow);
}

void PetAI::AssignFollowPlayer() {
    if (!_followTarget) _followTarget = GameManager::Instance->PlayerTransform()->GetComponent<Entity>();
}

float PetAI::Distance() const {
    return duskar::Distance(Position(), (HasTarget() ? Target() : *_followTarget).Position());
}

void PetAI::GameManager_OnGameLogicRestart() { SetState(EntityState::Follow); }

void PetAI::GameManager_OnGameLogicStopped() {
    EndBehaviour();
    SetIdle();
}

Routine PetAI::Idle() { co_await NextFrame(); }

Routine PetAI::Wandering() { co_return SetState(EntityState::Chase); }

Routine PetAI::Follow() {
    co_await Seconds(_aiUpdateDelay);
    SetState(EntityState::Chase);
}

Routine PetAI::Chase() {
    bool behaviourDue = false;
    // Starts full, so the first roll comes in the first frame with a target instead of two seconds
    // later.
    float sinceRoll = ROLL_SECONDS;
    while (true) {
        while (!HasTarget()) {
            KeepUp();
            co_await NextFrame();
        }

        MoveToTarget(Target());
        if (sinceRoll >= ROLL_SECONDS && !_entityBehaviourList.empty()) {
            behaviourDue = RollBehaviour();
            sinceRoll = 0;
        }
        if (Distance() <= _attackDistance) {
            ResetAttackDistance();
            if (behaviourDue) co_return SetState(EntityState::TriggerBehaviour);
            // A pet whose chance is 1 or more makes no plain attack from here: it goes on chasing
            // until a roll succeeds.
            if (EntityChancesBehaviour() < 1) co_return SetState(EntityState::Attack);
        }
        sinceRoll += Time::Delta();
        co_await NextFrame();
    }
}

void PetAI::KeepUp() {
    if (Distance() >= TELEPORT_DISTANCE) TeleportPosition(_followTarget->Position());
    MoveToTarget(*_followTarget);
}

// With a trigger distance of 10, a successful roll lets `Chase` stop 10 away; a failed one leaves
// the distance as it was reset.
bool PetAI::RollBehaviour() {
    _currentBehaviour = UtilsClass::PickRandom(_entityBehaviourList);
    ResetAttackDistance();
    if (!UtilsClass::IsLikely(EntityChancesBehaviour())) return false;
    _attackDistance = _currentBehaviour->TriggerDistance();
    return true;
}

Routine PetAI::Attack() {
    while (Distance() <= _attackDistance) {
        StopMovement();
        co_await Seconds(_attackCooldown);
        // The target can be lost during the cooldown.
        if (HasTarget()) OnAttack();
        co_await Until([this] { return GetBot()->GetGunBehaviour()->CanShoot(); });
    }
    SetState(EntityState::Follow);
}

Routine PetAI::TriggerBehaviour() {
    if (!_currentBehaviour) co_return;
    co_await IRunCurrentBehaviour();
    EndBehaviour();
    SetState(EntityState::Follow);
}

}  // namespace duskar

/*
 * A counter that shoves the player straight away from the boss and ends within the same call,
 * where the other attacks run on as routines. The base starts first, and the delay is set after
 * it.
 */
#include "ai/behaviours/abbadon/abbadon_counter_behaviour.h"

#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"

namespace duskar {
namespace {

constexpr float DELAY_SECONDS = 0.1f;
constexpr DashArgs PUSH{
    .startSpeed = 15, .acceleration = 30, .decceleration = 100, .duration = 0.02f, .dashCooldown = 0};

}  // namespace

void AbbadonCounterBehaviour::Start() {
    CounterBehaviour::Start();
    SetDelayToAttack(DELAY_SECONDS);
}

void AbbadonCounterBehaviour::DoMeleeShot() {
    _isWaitingForMelee = false;
    // Without an Entity on the player's transform the push is skipped, yet the counter still ends
    // below.
    if (const Ref<Entity> player = _playerTransform->GetComponent<Entity>())
        player->PushEntity(PUSH, Normalized(_playerTransform->Position() - Position()));
    IsReady = false;
    OnEndBehaviour = true;
}

}  // namespace duskar

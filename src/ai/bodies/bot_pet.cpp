/*
 * Ties the pet to the player: its speed follows the player's through an event held from start
 * until disable, and an empty look target becomes the player.
 */
#include "ai/bodies/bot_pet.h"

#include "dungeon/flow/game_manager.h"
#include "entities/player/player.h"

namespace duskar {

void BotPet::Start() {
    Bot::Start();
    _player = GameManager::Instance->GetPlayer();
    _player->OnSpeedChanged.Subscribe(this, &BotPet::Player_OnIncreaseSpeed);
    // The event tells only of later changes, so the present speed is copied once here.
    Player_OnIncreaseSpeed();
}

void BotPet::OnDisable() {
    Bot::OnDisable();
    if (_player) _player->OnSpeedChanged.Unsubscribe(this, &BotPet::Player_OnIncreaseSpeed);
}

void BotPet::SetLookTarget(const Ref<Object>& target) {
    Bot::SetLookTarget(target ? target : GameManager::Instance->PlayerTransform());
}

void BotPet::Player_OnIncreaseSpeed() { SetSpeedMovement(_player->CurrentSpeed()); }

}  // namespace duskar

/*
 * Swaps steering states, letting the old one exit before the new one enters, and feeds the AI's
 * movement event into the input.
 */
#include "ai/bodies/bot_input.h"

#include "ai/entity_ai.h"

namespace duskar {

void BotInput::ChangeState(std::unique_ptr<BaseBotState> state) {
    _currentState->OnStateExit();
    _currentState = std::move(state);
    _currentState->OnStateEnter();
}

void BasicFollowBotInput::Start() {
    GetComponent<EntityAI>()->OnMovementInput.Subscribe(this, &BasicFollowBotInput::EnemyAI_OnMovementInput);
}

}  // namespace duskar

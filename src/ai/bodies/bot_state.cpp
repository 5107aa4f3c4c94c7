/*
 * Supplies the default state, which does nothing, and one that heads for its target at each
 * update, or stands without one.
 */
#include "ai/bodies/bot_state.h"

#include "ai/bodies/bot_input.h"

namespace duskar {

std::unique_ptr<BaseBotState> BaseBotState::Empty(BotInput& botInput) {
    return std::make_unique<EmptyBotState>(botInput);
}

void FollowBotState::OnStateUpdate() {
    _botInput.SetMoveDir(_target ? Normalized(_target->Position() - _botInput.Position()) : Vec2(0));
}

// The input keeps its last direction until told otherwise, so it is cleared on leaving.
void FollowBotState::OnStateExit() { _botInput.SetMoveDir(Vec2(0)); }

}  // namespace duskar

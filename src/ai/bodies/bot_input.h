#pragma once

#include "ai/bodies/bot_state.h"
#include "entities/entity_input.h"

namespace duskar {

/// The input of a body that no player steers.
class BotInput : public EntityInput {
public:
    void Update() override { _currentState->OnStateUpdate(); }
    void FixedUpdate() override { _currentState->OnStateFixedUpdate(); }

    virtual void ChangeState(std::unique_ptr<BaseBotState> state);

protected:
    BotInput() = default;

private:
    std::unique_ptr<BaseBotState> _currentState = BaseBotState::Empty(*this);
};

/// Walks where the AI on its object says.
class BasicFollowBotInput : public BotInput {
public:
    void Start() override;

private:
    void EnemyAI_OnMovementInput(Vec2 direction) { SetMoveDir(direction); }
};

/// Never walks.
class StaticBotInput : public BotInput {};

}  // namespace duskar

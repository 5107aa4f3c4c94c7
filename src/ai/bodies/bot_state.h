#pragma once

#include <memory>

#include "platform/scene/object.h"

namespace duskar {

class BotInput;

/// A way of steering that a `BotInput` can be put in.
class BaseBotState {
public:
    explicit BaseBotState(BotInput& botInput) : _botInput(botInput) {}
    virtual ~BaseBotState() = default;

    static std::unique_ptr<BaseBotState> Empty(BotInput& botInput);

    virtual void OnStateEnter() {}
    virtual void OnStateUpdate() {}
    virtual void OnStateFixedUpdate() {}
    virtual void OnStateExit() {}

protected:
    BotInput& _botInput;
};

/// Leaves the steering alone.
class EmptyBotState : public BaseBotState {
public:
    using BaseBotState::BaseBotState;
};

/// Steers straight at an object.
class FollowBotState : public BaseBotState {
public:
    using BaseBotState::BaseBotState;

    void SetFollowTarget(const Ref<Object>& target) { _target = target; }

    void OnStateUpdate() override;
    void OnStateExit() override;

private:
    Ref<Object> _target;
};

}  // namespace duskar

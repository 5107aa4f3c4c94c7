#pragma once

#include "ai/bodies/bot.h"

namespace duskar {

/// The pet's body. It is as fast as the player, and looks at the player when it has no enemy to look at.
class BotPet : public Bot {
public:
    void Start() override;
    void OnDisable() override;

    void SetLookTarget(const Ref<Object>& target) override;

private:
    void Player_OnIncreaseSpeed();

    Ref<Entity> _player;
};

}  // namespace duskar

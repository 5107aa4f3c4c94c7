#pragma once

#include "ai/entity_ai.h"

namespace duskar {

/// The pet's mind. It keeps up with the player, and goes for any enemy that it sees.
class PetAI : public EntityAI {
public:
    static void Describe(Fields<PetAI>& fields);

    void OnEnable() override;

    /// Follows the player, unless it was given someone else.
    void AssignFollowPlayer();
    /// To the target or, without one, to whom it follows.
    float Distance() const override;

protected:
    void GameManager_OnGameLogicRestart() override;
    void GameManager_OnGameLogicStopped() override;

    Routine Idle() override;
    Routine Wandering() override;
    Routine Follow() override;
    Routine Chase() override;
    Routine Attack() override;
    Routine TriggerBehaviour() override;

private:
    void KeepUp();
    /// True when the special attack that it picked is to be made.
    bool RollBehaviour();

    Ref<Entity> _followTarget;
};

}  // namespace duskar

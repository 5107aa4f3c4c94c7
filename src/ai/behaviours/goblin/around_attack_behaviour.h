#pragma once

#include "ai/entity_behaviour.h"

namespace duskar {

/// A swing that is held out while the boss spins once round.
class AroundAttackBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine ISpin();
    void SetSpinning(bool spinning);
};

}  // namespace duskar

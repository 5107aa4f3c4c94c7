#pragma once

#include "ai/entity_behaviour.h"

namespace duskar {

/// One to three volleys ahead, and with the last a single shot behind.
class AttackFrontBackBehaviour : public EntityBehaviour {
public:
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine IVolleys();
};

}  // namespace duskar

#pragma once

#include "ai/entity_behaviour.h"

namespace duskar {

/// A sceptre strike after a long wind-up, which is twice as quick once the boss is hurt.
class KnightCetroBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine IStrike();
};

}  // namespace duskar

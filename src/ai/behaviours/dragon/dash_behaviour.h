#pragma once

#include "ai/entity_behaviour.h"

namespace duskar {

class DashDamage;

/// A charge across the room that leaves the boss dazed. The worse it is hurt, the less it warns and the sooner it
/// recovers. Its rig carries a `DashDamage`.
class DashBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void Start() override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine IDash();
    Routine IWindUp();

    Ref<DashDamage> _dashDamage;
};

}  // namespace duskar

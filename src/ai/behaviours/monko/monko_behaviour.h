#pragma once

#include "ai/behaviours/bases/corner_route.h"
#include "ai/entity_behaviour.h"

namespace duskar {

/// Runs to a corner, shoots from there, and runs by way of the middle to the next, smashing the props in its way. It
/// never ends by itself. In a room without corners it is never ready.
class MonkoBehaviour : public EntityBehaviour {
public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine IRun();
    Routine IRunTo(Vec2 point);
    Routine IShootAtPlayer();

    std::optional<CornerRoute> _route;
};

}  // namespace duskar

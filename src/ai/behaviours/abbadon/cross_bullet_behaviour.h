#pragma once

#include <optional>
#include <vector>

#include "ai/behaviours/bases/corner_route.h"
#include "ai/entity_behaviour.h"

namespace duskar {

class CrossBullet;
class EnemyAI;

/// Abbadon races from corner to corner of his room and, as he goes, flings spinning crosses at the player that burst
/// into drifting bullets where they land. In a room without corners it is never ready.
class CrossBulletBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void Start() override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    /// How many crosses a use throws, at the present health.
    int CrossesToThrow() const;
    Routine ICrosses();
    Routine ICornerRun();
    void ThrowCross();
    void PlaySwish();
    void EndRun();

    Ref<EnemyAI> _enemyAI;
    std::optional<CornerRoute> _route;
    Ref<Object> _rightHand;
    RoutineHandle _cornerRun;
    std::vector<Ref<CrossBullet>> _crossBullets;
    /// The sight of the boss before the run widened it.
    float _filterRadius = 0;
    bool _isRunning = false;
    bool _shootClockwise = false;
};

}  // namespace duskar

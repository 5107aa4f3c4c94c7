#pragma once

#include <memory>

#include "ai/behaviours/bases/laser_base.h"
#include "ai/entity_behaviour.h"

namespace duskar {

/// One beam from the boss's hand, which grows along his aim and then sweeps the room. It rests three seconds after.
class LaserBehaviour : public EntityBehaviour {
public:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TriggerBehaviour() override;

    /// Made when the attack first runs.
    LaserBase* GetLaserBase() const { return _laserBase.get(); }

protected:
    void OnDead(HealthSystem& healthSystem) override;
    void GameManager_OnGameLogicRestart() override;

private:
    Routine IFire();

    std::unique_ptr<LaserBase> _laserBase;
    const AudioClip* _laserClip = nullptr;
};

}  // namespace duskar

#pragma once

#include <optional>

#include "ai/behaviours/bases/laser_base.h"
#include "ai/entity_behaviour.h"

namespace duskar {

class AudioClip;
class DistanceWeaponSO;
class EnemyAI;
class LineRenderer;

/// Abbadon sweeps the room with a laser while he lobs fire into the air, which falls round the player for as long as
/// the beam burns. Below 40 % he fires a second laser from his other palm, which turns toward the player instead.
class LaserFireballBehaviour : public EntityBehaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void TriggerBehaviour() override;

    bool TwoLasers() const { return _startTwoLasers; }

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine ILasersAndFire();
    void ShootIntoTheAir();
    void ShowAirBullet();
    /// A beam of the pool, in this boss's look.
    Ref<LineRenderer> TakeLine() const;
    void CreateLasers();
    void ReleaseLasers();

    Ref<EnemyAI> _enemyAI;
    const DistanceWeaponSO* _distanceWeaponSO = nullptr;
    const AudioClip* _laserClip = nullptr;
    std::optional<LaserBase> _laserBase;
    std::optional<LaserBase> _sndLaserBase;
    Ref<Object> _rightLaserPoint;
    Ref<Object> _leftLaserPoint;
    bool _startTwoLasers = false;
    bool _hasStarted = false;
};

}  // namespace duskar

#pragma once

#include <vector>

#include "ai/entity_behaviour.h"

namespace duskar {

class AudioClip;
class ParticleEffect;

/// A cone of fire that grows from the boss's mouth and is swept once round, each time the other way. It sets the
/// player's side alight and burns up shots.
class FireBreathBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void Start() override;
    void TriggerBehaviour() override;
    void OnDisable() override;

    /// The cone is at its full length, and sets alight and burns up what it covers.
    bool IsBurning() const { return _canBurned; }

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine IBreath();
    Routine ISweep(float initialAngle);
    Routine IDetectPlayer();
    Routine IEraseProjectiles();
    std::vector<Ref<Collider>> CollidersInCone() const;
    void SetBurning(bool burning);
    void PutOut();
    void StopSounds() const;
    void TakeAimAgain();

    Ref<ParticleEffect> _fireParticles;
    const AudioClip* _roarClip = nullptr;
    const AudioClip* _fireClip = nullptr;
    LayerMask _targetLayer;

    /// The cone is at its full length, and harmful.
    bool _canBurned = false;
    /// Counter-clockwise.
    bool _rightDirection = false;
};

}  // namespace duskar

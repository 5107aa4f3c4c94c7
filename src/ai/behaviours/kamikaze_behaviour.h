#pragma once

#include "ai/entity_behaviour.h"

namespace duskar {

class AudioClip;

/// A walking bomb. Its fuse is lit when it first gives chase, and it blows up when that has burnt down, when it reaches
/// its target, or when anything else kills it.
///
/// References: 0 the material that pulses while the fuse burns, 1 the fuse's sound.
class KamikazeBehaviour : public EntityBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void TriggerBehaviour() override { Detonate(); }

protected:
    void OnDead(HealthSystem& healthSystem) override;
    /// The fuse burns on.
    void GameManager_OnGameLogicRestart() override {}

private:
    void LightFuse();
    void PutOutFuse();
    void Detonate();

    /// Null unless the fuse is burning.
    const AudioClip* _fuseSound = nullptr;
};

}  // namespace duskar

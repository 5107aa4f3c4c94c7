#pragma once

#include <vector>

#include "ai/entity_behaviour.h"

namespace duskar {

class MeleeBehaviour;
class ParticleEffect;

/// The golem roots itself and opens its core, and for ten seconds a whirl drags the player in toward its fists. Every
/// fourth hit it takes, whether it is pulling or not, it answers with its melee strike.
///
/// Needs the `MeleeBehaviour` of the same kind, which is added before it.
class AttractionBehaviour : public EntityBehaviour {
public:
    void OnCreate() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

private:
    Routine IAttraction();
    void BringOutAttraction();
    void OnDamage(int amount);

    Ref<MeleeBehaviour> _meleeBehaviour;
    Ref<Object> _attractionObject;
    std::vector<Ref<ParticleEffect>> _particles;
    int _timesToAttack = 0;
    /// The stop that this attack put on the entity, which it alone takes away.
    bool _isStopping = false;
    /// The wind of the pull is heard; it dies with the whirl.
    bool _isHowling = false;
};

}  // namespace duskar

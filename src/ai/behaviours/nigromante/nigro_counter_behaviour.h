#pragma once

#include <array>

#include "ai/behaviours/bases/counter_behaviour.h"
#include "platform/render/sprite.h"

namespace duskar {

class SpriteRenderer;

/// The necromancer lets a few blows land and then lashes back at whoever stands close. The worse he is hurt, the
/// fewer he takes: in the end he answers every one. His cape billows all the while.
///
/// It needs the boss's `LaserBehaviour`, whose beam it moves to his flaming hand.
class NigroCounterBehaviour : public CounterBehaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    int AttackedCounter() const { return _attackedCounter; }

protected:
    void GameManager_OnGameLogicRestart() override;

    bool CheckCanAttack() override;
    void OnAttack() override;
    void DoMeleeShot() override;

private:
    static constexpr int CAPE_FRAMES = 7;

    void StartCape();
    Routine ICape();

    int _attackedCounter = 0;
    Ref<SpriteRenderer> _capeRenderer;
    std::array<SpritePtr, CAPE_FRAMES> _capeSprites;
    int _currentCapeIndex = 0;
};

}  // namespace duskar

#pragma once

#include "platform/scene/component.h"

namespace duskar {

class EnemyAI;

/// The scene's attack turn, which lets the enemies that take turns strike one at a time.
class EnemyTurnsManager : public Component {
public:
    static inline Ref<EnemyTurnsManager> Instance;

    void OnCreate() override { Instance = this; }

    /// Nobody holds the turn, and no release is pending.
    static bool IsTurnUnlocked();
    /// Takes the turn from whoever has it.
    static void LockTurn(EnemyAI& enemy);
    /// The turn stays taken for that long. Even at 0 it is not free before the next delayed calls are made.
    static void UnlockTurn(float seconds);

    const Ref<EnemyAI>& EnemyAttacking() const { return _enemyAttacking; }

private:
    void UnlockFinished();

    Ref<EnemyAI> _enemyAttacking;
    bool _isWaitingToRemove = false;
};

}  // namespace duskar

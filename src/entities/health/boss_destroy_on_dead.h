#pragma once

#include "entities/health/destroy_on_dead.h"
#include "platform/assets/assets.h"

namespace duskar {

/// How a boss blows up: in series of explosions that climb its body from side to side.
class ExplosionDeathSO : public Record {
public:
    static void Describe(Fields<ExplosionDeathSO>& fields);

    const AudioClip* clipExplosion = nullptr;
    float bossHeight = 2;
    /// From the middle to either side, give or take `widthOffset`.
    float widthSeparation = 1;
    float widthOffset = 0.3f;
    /// Explosions in a series.
    int explosionCounter = 5;
    int explosionRepetition = 4;
    float timeBtwnExplosion = 0.5f;
};

/// A boss's end: it freezes in its pose and blows up before its loot drops.
class BossDestroyOnDead : public DestroyOnDead {
protected:
    void OnEnemyDead(EnemyAI& enemyAI) override;

private:
    Routine IBossDeath(Ref<EnemyAI> enemyAI);
    void Freeze(EnemyAI& enemyAI);
    Routine IExplode(const ExplosionDeathSO* death);
};

}  // namespace duskar

#pragma once

#include <string_view>
#include <vector>

#include "ai/entity_behaviour.h"
#include "platform/render/sprite.h"

namespace duskar {

class EntityProfile;
class LootTableSO;

/// Summons enemies of the current phase round the boss. It is ready again some seconds after the last of them has
/// died, and goes on through a restart of the game's logic.
class InvocationBehaviour : public EntityBehaviour {
public:
    void Start() override;
    void TriggerBehaviour() override;

    /// Those that are still alive.
    const std::vector<Ref<Object>>& MinionsSummoned() const { return _minionsSummoned; }

protected:
    void OnDead(HealthSystem& healthSystem) override;
    void GameManager_OnGameLogicRestart() override {}

    virtual int EnemiesToSpawn() const { return 6; }
    /// Seconds from the last minion's death.
    virtual float TimeToSpawnAgain() const { return 3; }
    /// Minions are of the kinds whose name contains this.
    virtual std::string_view FilteredEntity() const { return ""; }

    virtual Routine IInvokeEnemies();
    /// Runs beside the summoning, from its start.
    virtual Routine IStartInvocation();
    /// Just before the first minion.
    virtual void SoundDuringInvoke() {}
    virtual void PlaySoundSpawnEnemies(int index);
    /// Before the minion joins the list.
    virtual void OnEnemySpawned(EntityProfile& /*minion*/) {}
    /// After the last minion; the attack ends with it.
    virtual Routine IEndInvocation();
    virtual void OnMinion_Dead(HealthSystem& minion);
    virtual void ReadyAgain() { IsReady = true; }

private:
    /// Takes `_randomSpawnPosition` one random step further, to walkable ground.
    Routine GetRandomPosition();
    void SpawnMinion(Vec2 position);

    std::vector<EntityProfileSO*> _entityProfiles;
    std::vector<Ref<Object>> _minionsSummoned;
    SpriteSetPtr _impactAsset;
    const LootTableSO* _newEnemyLootTable = nullptr;
    Vec2 _randomSpawnPosition{0};
};

}  // namespace duskar

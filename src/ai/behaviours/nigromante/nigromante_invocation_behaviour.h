#pragma once

#include "ai/behaviours/bases/invocation_behaviour.h"

namespace duskar {

class EntityProfileSO;

/// The necromancer raises spiders, the first of them (the first two once he is hurt) as golems. While they live he
/// also fights with his own spells now and then; once he can raise more, he does nothing else.
class NigromanteInvocationBehaviour : public InvocationBehaviour {
public:
    void Start() override;
    void TriggerBehaviour() override;

protected:
    int EnemiesToSpawn() const override { return ByHealth(5, {{1, 4}, {0.5f, 3}}); }
    float TimeToSpawnAgain() const override { return IsHurt() ? 3 : 6; }
    std::string_view FilteredEntity() const override { return "Spider"; }
    int GolemsToSpawn() const { return IsHurt() ? 2 : 1; }

    void PlaySoundSpawnEnemies(int index) override;
    void OnEnemySpawned(EntityProfile& minion) override;
    void ReadyAgain() override;

private:
    EntityProfileSO* _golemProfile = nullptr;
};

}  // namespace duskar

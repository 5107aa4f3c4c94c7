#pragma once

#include "ai/behaviours/bases/invocation_behaviour.h"

namespace duskar {

class WeaponBaseSO;

/// Calls up a guard of knights, who keep near the boss. It carries the first weapon of its list, and hands the others
/// out to most of them.
class KnightInvocationBehaviour : public InvocationBehaviour {
public:
    void Start() override;
    void TriggerBehaviour() override;

protected:
    int EnemiesToSpawn() const override { return ByHealth(4, {{0.5f, 6}}); }
    std::string_view FilteredEntity() const override { return "Knight"; }
    void SoundDuringInvoke() override;
    void OnEnemySpawned(EntityProfile& minion) override;

private:
    Routine IRallyMinions();

    std::vector<const WeaponBaseSO*> _meleeWeapons;
    /// How many of this summoning are still to be armed.
    int _spawnWithMelee = 0;
};

}  // namespace duskar

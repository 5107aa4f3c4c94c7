#pragma once

#include "ai/behaviours/bases/throwing_behaviour.h"

namespace duskar {

class EnemyAI;

/// Abbadon hurls balls of fire from both hands, at double speed once he is below half his health. After a throw he
/// cannot throw again for eight seconds.
class ThrowingFireBehaviour : public ThrowingBehaviour {
public:
    void OnCreate() override;
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

    std::string_view AttackAnim() const override { return "Balas"; }
    float TimeBtwnShoots() const override;
    Routine IShoot(const DistanceWeaponSO* weapon) override;
    Ref<BaseProyectile> Shoot() override;

private:
    Routine IThrowThenRest();

    Ref<EnemyAI> _enemyAI;
};

}  // namespace duskar

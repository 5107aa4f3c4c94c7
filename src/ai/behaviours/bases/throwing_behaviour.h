#pragma once

#include <string_view>
#include <vector>

#include "ai/entity_behaviour.h"

namespace duskar {

class BaseProyectile;
class DistanceWeaponSO;

/// One to three throws of something heavy: the more, the worse the boss is hurt.
class ThrowingBehaviour : public EntityBehaviour {
public:
    void TriggerBehaviour() override;

protected:
    void GameManager_OnGameLogicRestart() override;

    /// The animator's trigger for each throw.
    virtual std::string_view AttackAnim() const { return "Throwing"; }
    virtual float TimeBtwnShoots() const { return 0.75f; }
    int MaxAttacks() const;

    virtual Routine IThrowing();
    virtual Routine IShoot(const DistanceWeaponSO* weapon);
    /// One volley, of which it returns the last projectile.
    virtual Ref<BaseProyectile> Shoot();

    /// Set by the subclass.
    const DistanceWeaponSO* _distanceWeaponSO = nullptr;
    /// Of the current throw.
    std::vector<Ref<BaseProyectile>> _rockProjectiles;

private:
    void ShootProjectile() { Shoot(); }
};

}  // namespace duskar

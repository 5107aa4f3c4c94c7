#pragma once

#include "entities/projectiles/basic_proyectile.h"

namespace duskar {

/// A heavy shot that bursts into a ring of fragments where it ends.
class RockProjectile : public BasicProyectile {
public:
    static void Describe(Fields<RockProjectile>& fields);

    /// The weapon that the fragments are shots of.
    void SetSpreadProjectiles(const DistanceWeaponSO* fragments) { _spreadProjectiles = fragments; }
    void SpreadProjectiles();
    /// One fragment.
    void ShootBullet(Vec2 direction);

protected:
    bool DestroyOnWalls() const override { return true; }
    void OnReleased() override;

private:
    const DistanceWeaponSO* _spreadProjectiles = nullptr;
};

}  // namespace duskar

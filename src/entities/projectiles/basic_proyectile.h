#pragma once

#include "entities/projectiles/base_proyectile.h"

namespace duskar {

class DistanceWeaponSO;
class Rigidbody;

/// A shot that flies straight, and ends with its weapon's sound, debris and impact.
class BasicProyectile : public BaseProyectile {
public:
    void OnCreate() override;
    void SetProyectileParams(const Ref<Entity>& weaponOwner, WeaponObjectPtr weaponObject,
                             std::optional<Vec2> direction = {}) override;

protected:
    void OnReleased() override;

    Ref<Rigidbody> _rb;
    const DistanceWeaponSO* _distanceWeaponSO = nullptr;
};

}  // namespace duskar

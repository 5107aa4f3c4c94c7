#pragma once

#include "entities/projectiles/base_proyectile.h"

namespace duskar {

class Rigidbody;
class ThrowingWeaponSO;

/// A weapon in the air. It flies out through enemies until it has slowed to a halt or meets a wall, and then back
/// into its owner's hand.
class ThrowProjectile : public BaseProyectile {
public:
    enum class ThrownState { Deactive, Launching, Returning };

    void OnCreate() override;
    void Update() override;
    void SetProyectileParams(const Ref<Entity>& weaponOwner, WeaponObjectPtr weaponObject,
                             std::optional<Vec2> direction = {}) override;

    const ThrowingWeaponSO* ThrowingSO() const { return _throwingSO; }
    /// The owner is there and alive.
    bool HasWeaponOwner() const;
    void ReturnProjectileToOwner();

protected:
    bool DestroyOnWalls() const override { return true; }
    void OnDamage(Object& hit, IDamageable& damageable, bool isEntity) override;

private:
    void FlyOut();
    void FlyBack();
    void LeaveBoomerangOnGround();
    void EndFlight();

    ThrownState _thrownState = ThrownState::Deactive;
    Ref<Rigidbody> _rb;
    Vec2 _lastDirection{0};
    const ThrowingWeaponSO* _throwingSO = nullptr;
};

}  // namespace duskar

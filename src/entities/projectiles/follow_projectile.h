#pragma once

#include "entities/projectiles/basic_proyectile.h"

namespace duskar {

class FollowWeaponSO;

/// A shot that gathers speed and steers toward a target. With none, or when its time to steer is up, it flies straight.
class FollowProjectile : public BasicProyectile {
public:
    void Update() override;

    /// Right after the launch.
    void SetFollowProjectile(const FollowWeaponSO& weapon, const Ref<Object>& target);

private:
    void StopFollow() { _target = {}; }

    Ref<Object> _target;
    float _maxSpeed = 0;
    float _acceleration = 0;
};

}  // namespace duskar

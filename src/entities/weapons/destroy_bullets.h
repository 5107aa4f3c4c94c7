#pragma once

#include "platform/scene/component.h"

namespace duskar {

class BaseProyectile;
class Entity;

/// The parry, on the player's hit box: with the right buff, a swing destroys a projectile that comes from straight
/// ahead.
class DestroyBullets : public Component {
public:
    static void Describe(Fields<DestroyBullets>& fields);

    void OnCreate() override;

    bool CanDestroyBullets() const { return _canDestroyBullets; }
    void Activate() { _canDestroyBullets = true; }
    void Deactivate() { _canDestroyBullets = false; }

    bool Parries(const BaseProyectile& bullet) const;
    bool IsAttacking() const;
    /// From the middle of the player's body.
    Vec2 GetDirectionToTarget(const BaseProyectile& bullet) const;
    bool IsOnVisionArea(const BaseProyectile& bullet, Vec2 direction) const;

private:
    float _distance = 1;
    /// The whole width of the cone, in degrees.
    float _fovAngle = 60;

    Ref<Collider> _meleeAttackCollider;
    Ref<Entity> _entity;
    bool _canDestroyBullets = false;
};

}  // namespace duskar

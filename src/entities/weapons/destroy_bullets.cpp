/*
 * Decides whether a swing parries a projectile. The buff must be active, the hit box's collider
 * enabled, and the projectile both near and inside a cone around the look direction.
 */
#include "entities/weapons/destroy_bullets.h"

#include "entities/entity.h"
#include "entities/projectiles/base_proyectile.h"
#include "platform/assets/fields.h"
#include "platform/physics/collider.h"

namespace duskar {

void DestroyBullets::Describe(Fields<DestroyBullets>& fields) {
    fields.Optional("distance", &DestroyBullets::_distance);
    fields.Optional("fovAngle", &DestroyBullets::_fovAngle);
}

void DestroyBullets::OnCreate() {
    _meleeAttackCollider = GetComponent<Collider>();
    _entity = GetObject().GetComponentInParent<Entity>();
}

bool DestroyBullets::Parries(const BaseProyectile& bullet) const {
    return _canDestroyBullets && IsAttacking() && IsOnVisionArea(bullet, GetDirectionToTarget(bullet));
}

// The enabled collider is what stands for a swing in progress.
bool DestroyBullets::IsAttacking() const { return _meleeAttackCollider->IsEnabled(); }

Vec2 DestroyBullets::GetDirectionToTarget(const BaseProyectile& bullet) const {
    return Normalized(bullet.Position() - _entity->GetMiddleOffsetPos());
}

bool DestroyBullets::IsOnVisionArea(const BaseProyectile& bullet, Vec2 direction) const {
    const Vec2 look = _entity->LookDir();
    const float angle = IsZero(look) || IsZero(direction) ? 0 : DeltaAngle(AngleOf(look), AngleOf(direction));
    // A cone of 60 allows less than 30 degrees to either side. The angle is taken from the middle
    // of the body, but the distance from this object.
    return std::abs(angle) < _fovAngle / 2 && Distance(bullet.Position(), Position()) < _distance;
}

}  // namespace duskar

#include "entities/projectiles/follow_projectile.h"

#include "entities/weapons/distance_weapon_so.h"
#include "platform/physics/rigidbody.h"

namespace duskar {

void FollowProjectile::SetFollowProjectile(const FollowWeaponSO& weapon, const Ref<Object>& target) {
    _target = target;
    _speed = weapon.startSpeed;
    _maxSpeed = weapon.maxSpeed;
    _acceleration = weapon.acceleration;
    if (weapon.timeFollowing != FollowWeaponSO::WHOLE_FLIGHT) {
        Invoke(&FollowProjectile::StopFollow, weapon.timeFollowing);
    }
    // From here on it moves itself.
    _rb->SetVelocity(Vec2(0));
}

void FollowProjectile::Update() {
    _speed = _speed < _maxSpeed ? _speed + Time::Delta() * _acceleration : _maxSpeed;
    const float step = _speed * Time::Delta();

    // It would hover for good over a dead enemy that waits in its pool, or inside one that it has pierced.
    if (_target && (!_target->IsActive() || IsZero(_target->Position() - Position()))) StopFollow();

    if (_target) {
        _dir = Normalized(_target->Position() - Position());
        GetObject().SetPosition(MoveTowards(Position(), _target->Position(), step));
        GetObject().SetRotation(AngleOf(_dir));
    } else {
        GetObject().Translate(_dir * step);
    }
    BasicProyectile::Update();
}

}  // namespace duskar

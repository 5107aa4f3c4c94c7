#pragma once

namespace duskar {

/// The kinds of object that are pooled.
enum class PoolObject {
    Projectile,
    ThrowProjectile,
    FollowProjectile,
    DamageVisual,
    SelectableWeapon,
    Impact,
    SelectableCoin,
    SelectablePowerOrb,
    SelectablePotion,
    DestroyableParticles,
    AirBullet,
    FireballFloorFollower,
    Explosion,
    Pet,
    Enemy,
    Rock,
    CrossBullet,
    Shield,
    Laser,
    ExplosionVFX,
    Fire,
};

}  // namespace duskar

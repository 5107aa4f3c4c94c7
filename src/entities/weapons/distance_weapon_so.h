#pragma once

#include "entities/weapons/weapon_base_so.h"

namespace duskar {

class AudioClip;

/// A weapon that fires volleys of projectiles.
class DistanceWeaponSO : public WeaponBaseSO {
public:
    static void Describe(Fields<DistanceWeaponSO>& fields);

    /// The direction of one of the `count` projectiles, two or more, of a fan round `centerDegrees`.
    Vec2 FanDirection(float centerDegrees, int index, int count) const;

    void SetProjectileImpactSprite(SpriteSetPtr projectile, SpriteSetPtr impact);
    void SetShootAudio(const AudioClip* clip) { shootAudio = clip; }
    void SetProjectileHitAudio(const AudioClip* clip) { projectileHitAudio = clip; }
    void SetTotalSpreadAngle(float degrees) { totalSpreadAngle = degrees; }

    /// Units a second.
    float speed = 8;
    int extraChargeSpeed = 0;

    SpriteSetPtr spriteProjectileLibraryAsset;
    SpriteSetPtr spriteImpactLibraryAsset;
    /// Debris scattered where a projectile ends.
    std::vector<SpritePtr> spriteProjectileImpactList;

    /// Seconds from the trigger to the volley.
    float projectileDelay = 0;
    /// The muzzle, from the pivot that the weapon turns on.
    Vec3 projectilePosition{0};

    /// Degrees by which a single shot may stray, from the `shootsToMaxSpread`th of a series on.
    float fireSpread = 0;
    int shootsToMaxSpread = 0;
    /// The pause that ends a series.
    float secondsToRestartSpread = 0;

    /// Projectiles in a volley, and the degrees over which several fan out.
    int maxProjectile = 0;
    float totalSpreadAngle = 30;

    const AudioClip* shootAudio = nullptr;
    const AudioClip* projectileHitAudio = nullptr;
};

/// A ranged weapon whose projectiles home in on the holder's target.
class FollowWeaponSO : public DistanceWeaponSO {
public:
    static constexpr float WHOLE_FLIGHT = -1;

    static void Describe(Fields<FollowWeaponSO>& fields);

    float startSpeed = 0;
    float maxSpeed = 0;
    float acceleration = 0;
    /// Seconds for which a projectile steers.
    float timeFollowing = WHOLE_FLIGHT;
};

}  // namespace duskar

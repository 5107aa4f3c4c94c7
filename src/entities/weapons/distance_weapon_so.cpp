/*
 * Registers the data fields of ranged and homing weapons and works out the directions of a fan of
 * projectiles.
 */
#include "entities/weapons/distance_weapon_so.h"

#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"

namespace duskar {

void DistanceWeaponSO::Describe(Fields<DistanceWeaponSO>& fields) {
    // Static functions do not override each other, so each level calls its parent's by name.
    // Without this the fields common to all weapons would not be registered.
    WeaponBaseSO::Describe(fields);
    fields.Optional("speed", &DistanceWeaponSO::speed);
    fields.Optional("extraChargeSpeed", &DistanceWeaponSO::extraChargeSpeed);
    fields.Optional("spriteProjectileLibraryAsset", &DistanceWeaponSO::spriteProjectileLibraryAsset);
    fields.Optional("spriteImpactLibraryAsset", &DistanceWeaponSO::spriteImpactLibraryAsset);
    fields.Optional("spriteProjectileImpactList", &DistanceWeaponSO::spriteProjectileImpactList);
    fields.Optional("projectileDelay", &DistanceWeaponSO::projectileDelay);
    fields.Optional("projectilePosition", &DistanceWeaponSO::projectilePosition);
    fields.Optional("fireSpread", &DistanceWeaponSO::fireSpread);
    fields.Optional("shootsToMaxSpread", &DistanceWeaponSO::shootsToMaxSpread);
    fields.Optional("secondsToRestartSpread", &DistanceWeaponSO::secondsToRestartSpread);
    fields.Optional("maxProjectile", &DistanceWeaponSO::maxProjectile);
    fields.Optional("totalSpreadAngle", &DistanceWeaponSO::totalSpreadAngle);
    fields.Optional("shootAudio", &DistanceWeaponSO::shootAudio);
    fields.Optional("projectileHitAudio", &DistanceWeaponSO::projectileHitAudio);
}

Vec2 DistanceWeaponSO::FanDirection(float centerDegrees, int index, int count) const {
    // The first and last projectiles lie on the edges of the fan: three of them over 30 degrees
    // round 90 go to 75, 90 and 105. `index` runs from 0 to `count - 1`. A count of 1 would divide
    // by zero, so a single shot must not come through here.
    return DirectionOf(centerDegrees - totalSpreadAngle / 2 + totalSpreadAngle / (count - 1) * index);
}

// Overwrites both sets, so a caller who wants to change one must pass the other again.
void DistanceWeaponSO::SetProjectileImpactSprite(SpriteSetPtr projectile, SpriteSetPtr impact) {
    spriteProjectileLibraryAsset = std::move(projectile);
    spriteImpactLibraryAsset = std::move(impact);
}

void FollowWeaponSO::Describe(Fields<FollowWeaponSO>& fields) {
    DistanceWeaponSO::Describe(fields);
    fields.Optional("startSpeed", &FollowWeaponSO::startSpeed);
    fields.Optional("maxSpeed", &FollowWeaponSO::maxSpeed);
    fields.Optional("acceleration", &FollowWeaponSO::acceleration);
    fields.Optional("timeFollowing", &FollowWeaponSO::timeFollowing);
}

}  // namespace duskar

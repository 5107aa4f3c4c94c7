/*
 * Launches a straight shot under physics and marks its end. The base launch runs first and stores
 * the weapon object and direction from which speed, velocity and sprites then follow. The distance
 * weapon found at launch is kept for OnReleased.
 */
#include "entities/projectiles/basic_proyectile.h"

#include "entities/projectiles/projectile_impact.h"
#include "entities/weapons/distance_weapon_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/world_effects.h"
#include "platform/physics/rigidbody.h"

namespace duskar {

void BasicProyectile::OnCreate() {
    BaseProyectile::OnCreate();
    _rb = GetComponent<Rigidbody>();
}

void BasicProyectile::SetProyectileParams(const Ref<Entity>& weaponOwner, WeaponObjectPtr weaponObject,
                                          std::optional<Vec2> direction) {
    BaseProyectile::SetProyectileParams(weaponOwner, std::move(weaponObject), direction);
    _distanceWeaponSO = _weaponObject->StatsAs<DistanceWeaponSO>();
    // The base has already put the projectile in flight, so this Release does return it to the
    // pool, and OnReleased leaves no marks without a distance weapon.
    if (!_distanceWeaponSO) return Release();

    _speed = _distanceWeaponSO->speed + _weaponObject->ExtraChargedSpeed();
    _rb->SetVelocity(_dir * _speed);
    ShowSprites(_distanceWeaponSO->spriteProjectileLibraryAsset);
}

void BasicProyectile::OnReleased() {
    if (!_distanceWeaponSO) return;
    const DistanceWeaponSO& weapon = *_distanceWeaponSO;
    AudioManager::PlaySound(weapon.projectileHitAudio);
    if (!weapon.spriteProjectileImpactList.empty()) {
        UtilsClass::SpawnDestroyableParticles(Position(), weapon.spriteProjectileImpactList);
    }
    // Spawn hands out an unlit impact, so the weapon's light is set here.
    if (weapon.spriteImpactLibraryAsset) {
        ProjectileImpact::Spawn(weapon.spriteImpactLibraryAsset, Position())
            .SetLight(weapon.hasLight)
            .SetLightParams(weapon);
    }
}

}  // namespace duskar

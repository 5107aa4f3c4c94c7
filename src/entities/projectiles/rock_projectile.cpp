/*
 * Bursts a shot into fragments when its flight ends. OnReleased runs the plain ending first, then
 * adds its own sound and rubble and has SpreadProjectiles shake the camera and launch the
 * fragments through ShootBullet. The fragments' weapon must be set before the flight ends, since
 * its maxProjectile gives their number.
 */
#include "entities/projectiles/rock_projectile.h"

#include "entities/projectiles/projectile_impact.h"
#include "entities/weapons/distance_weapon_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/cm_camera_shake.h"
#include "framework/pools/generic_object.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/world_effects.h"
#include "platform/assets/fields.h"

namespace duskar {
namespace {

constexpr float BURST_SHAKE = 0.5f;
constexpr float FRAGMENT_SHAKE = 0.2f;
constexpr float SHAKE_FREQUENCY = 30;
constexpr float SHAKE_SECONDS = 0.2f;
/// Lets the fragments get clear of whatever the rock has hit.
constexpr float FRAGMENT_GRACE_SECONDS = 0.0619f;

}  // namespace

void RockProjectile::Describe(Fields<RockProjectile>& fields) {
    BasicProyectile::Describe(fields);
    fields.Required("spreadProjectiles", &RockProjectile::_spreadProjectiles);
}

void RockProjectile::OnReleased() {
    BasicProyectile::OnReleased();
    if (!_distanceWeaponSO) return;

    // Twice the sound and twice the rubble of a plain shot.
    const DistanceWeaponSO& weapon = *_distanceWeaponSO;
    AudioManager::PlaySound(weapon.projectileHitAudio);
    SpreadProjectiles();
    // With rubble sprites this adds a second load of them; with only an impact set it adds a
    // second impact, which stays unlit.
    if (!weapon.spriteProjectileImpactList.empty()) {
        UtilsClass::SpawnDestroyableParticles(Position(), weapon.spriteProjectileImpactList);
    } else if (weapon.spriteImpactLibraryAsset) {
        ProjectileImpact::Spawn(weapon.spriteImpactLibraryAsset, Position());
    }
}

void RockProjectile::SpreadProjectiles() {
    CmCameraShake::ShakeCamera(BURST_SHAKE, SHAKE_FREQUENCY, SHAKE_SECONDS);
    const int count = _spreadProjectiles->maxProjectile;
    // Turning the ring by where it bursts keeps its gaps from always being in the same places.
    const float center = AngleOf(Position());
    for (int i = 0; i < count; ++i) {
        ShootBullet(count > 1 ? _spreadProjectiles->FanDirection(center, i, count) : Vec2(0));
    }
}

void RockProjectile::ShootBullet(Vec2 direction) {
    // The launch reads team and damage from the owner, so a rock whose shooter is gone throws no
    // fragments.
    if (!WeaponOwner()) return;
    const auto fragment = PoolManager::Instance->GetPooledObject<BaseProyectile>(PoolObject::Projectile);
    // Given before the launch, which can end the flight at once and needs the handle for it.
    fragment->SetGenericObject(fragment->GetComponent<GenericObject>());
    fragment->GetObject().SetPosition(Position());
    fragment->SetCameraShake(true, FRAGMENT_SHAKE, SHAKE_FREQUENCY, SHAKE_SECONDS);
    // The fragment's damage is worked out from the owner's multiplier at the moment of the burst,
    // not taken over from the rock.
    fragment->SetProyectileParams(WeaponOwner(), std::make_shared<WeaponObject>(_spreadProjectiles), direction);
    // Has to follow the launch, which would switch collisions on again.
    fragment->StopCollision(FRAGMENT_GRACE_SECONDS);
}

}  // namespace duskar

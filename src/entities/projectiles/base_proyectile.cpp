/*
 * Runs a pooled projectile from launch to return. SetProyectileParams copies what a hit will need
 * from the shooter, triggers feed CheckCollision, which filters by team and calls OnDamage, and
 * Release ends the flight through the pool handle. _inFlight guards this path, so late triggers
 * and second releases do nothing.
 */
#include "entities/projectiles/base_proyectile.h"

#include "dungeon/generation/wall.h"
#include "entities/entity.h"
#include "entities/weapons/destroy_bullets.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "framework/camera/cm_camera_shake.h"
#include "framework/pools/generic_object.h"
#include "platform/assets/fields.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {

void BaseProyectile::Describe(Fields<BaseProyectile>& fields) {
    fields.Required("spriteLibrary", &BaseProyectile::_spriteLibrary);
    fields.Optional("light", &BaseProyectile::_light);
    fields.Optional("lightSpriteRenderer1", &BaseProyectile::_lightSpriteRenderer1);
    fields.Optional("lightSpriteRenderer2", &BaseProyectile::_lightSpriteRenderer2);
    fields.Optional("maxTime", &BaseProyectile::_maxTime);
}

void BaseProyectile::Update() {
    // Tested before the time is reduced, so the flight ends on the update after its clock has run
    // out.
    if (_currentTime <= 0) return Release();
    _currentTime -= Time::Delta();
}

// Every flight ends here, also one that the pools recall, so that nothing of it reaches the next.
void BaseProyectile::OnDisable() {
    _inFlight = false;
    _hasLight = false;
    _hasShake = false;
    // A delayed Release left pending would cut the next flight short, and a pause left running
    // could switch its collisions back on early.
    CancelAllInvokes();
    _collisionPause.Kill();
    SetSize(1, 1);
}

void BaseProyectile::SetProyectileParams(const Ref<Entity>& weaponOwner, WeaponObjectPtr weaponObject,
                                         std::optional<Vec2> direction) {
    _weaponOwner = weaponOwner;
    _weaponObject = std::move(weaponObject);
    _inFlight = true;
    _detectCollision = true;
    _currentTime = _maxTime;
    _proyectileTeam = weaponOwner->EntityTeam();

    const GunBehaviour& holder = *weaponOwner->GetGunBehaviour();
    _canGoThroughEnemies = holder.BulletCanGoThroughEnemies();
    // The product loses its fraction before the flat bonus is added: 1.5 times 3 is 4.5, cut to 4,
    // and a bonus of 2 makes 6.
    _releasedWeaponDamage =
        static_cast<int>(holder.DamageMultiplier() * _weaponObject->Damage()) + _weaponObject->DamageIncreaser();
    _releasedWeaponDebuff = _weaponObject->GetRarityChanges().statsDebuffs;

    if (direction) _dir = Normalized(*direction);
    if (_light) _light->SetActive(_hasLight);
}

BaseProyectile& BaseProyectile::SetLightParams(const WeaponBaseSO& weapon) {
    // Unless all three parts are there, _hasLight keeps the false that OnDisable gave it, and the
    // launch leaves the projectile dark.
    if (_light && _lightSpriteRenderer1 && _lightSpriteRenderer2) {
        _hasLight = weapon.hasLight;
        _lightSpriteRenderer1->SetColor(weapon.lightColorPrimary);
        _lightSpriteRenderer2->SetColor(weapon.lightColorSecondary);
    }
    return *this;
}

void BaseProyectile::SetCameraShake(bool hasShake, float intensity, float frequency, float duration) {
    _hasShake = hasShake;
    _intensity = intensity;
    _frequency = frequency;
    _duration = duration;
}

void BaseProyectile::ShowSprites(const SpriteSetPtr& sprites) {
    _spriteLibrary->SetSprite(nullptr);
    _spriteLibrary->SetSpriteSet(sprites);
    GetObject().SetRotation(AngleOf(_dir));
    // Turned past the vertical, a bat or a skull would fly upside down.
    _spriteLibrary->SetFlipY(_dir.x < 0);
}

void BaseProyectile::StopCollision(float seconds) {
    // The launch switches detection on, so a pause has to come after it. While detection is off,
    // another call neither extends nor restarts the pause.
    if (!_detectCollision) return;
    _detectCollision = false;
    _collisionPause = Tweens::DelayedCall(*this, seconds, [this] { _detectCollision = true; });
}

void BaseProyectile::CheckCollision(Collider& other, bool destroyOnWalls) {
    if (!_inFlight || !_detectCollision) return;
    const Ref<IDamageable> damageable = other.GetComponent<IDamageable>();
    if (!damageable) return;
    const TeamEnum team = damageable->DamageTeam();
    // Something without a team stops the shot only when the caller counts walls. Teams are
    // compared as flags, so one shared bit is enough to be spared.
    if ((team == TeamEnum::None && !destroyOnWalls) || HasAny(team, _proyectileTeam)) return;

    OnDamage(other.GetObject(), *damageable, team != TeamEnum::None);

    const Ref<Entity> entity = other.GetComponent<Entity>();
    // The weapon and the direction outlast a Release inside OnDamage, so the push still has them.
    if (entity && _weaponObject) entity->PushEntity(_weaponObject->Stats(), _dir);
}

void BaseProyectile::OnDamage(Object& hit, IDamageable& damageable, bool isEntity) {
    const Ref<PlayerGunBehaviour> player = hit.GetComponent<PlayerGunBehaviour>();
    if (player && player->GetDestroyBullets()->Parries(*this)) return Release();

    const TeamEnum team = damageable.DamageTeam();
    damageable.Damage(_releasedWeaponDamage, Killer());
    if (team != TeamEnum::Destroyable) damageable.Effect(_releasedWeaponDebuff, Killer());

    // Decoration is hurt without stopping the shot or using up its pierce. The first entity spends
    // the pierce and the second ends the flight; a wall ends it at once.
    if (team == TeamEnum::Decoration) return;
    if (isEntity && std::exchange(_canGoThroughEnemies, false)) return;
    Release();
}

Ref<GunBehaviour> BaseProyectile::Killer() const { return _weaponOwner ? _weaponOwner->GetGunBehaviour() : nullptr; }

void BaseProyectile::Release() {
    if (!std::exchange(_inFlight, false)) return;
    // Shake and traces come before the return, while the projectile is still in place and
    // OnDisable has not yet cleared the shake.
    if (_hasShake) CmCameraShake::ShakeCamera(_intensity, _frequency, _duration);
    OnReleased();
    ReturnToPool();
    OnReleaseProjectile.Raise();
}

void BaseProyectile::Release(float timeToRelease, [[maybe_unused]] bool showImpact) {
    // The typed pointer picks the overload without arguments.
    void (BaseProyectile::*release)() = &BaseProyectile::Release;
    if (_inFlight) Invoke(release, timeToRelease);
}

// Called directly, it skips the shake, OnReleased and the event, and a Release after it does
// nothing.
void BaseProyectile::ReturnToPool() {
    _inFlight = false;
    _genericObject->Release();
}

void ProjectileWallCollider::OnCreate() { _baseProyectile = GetObject().GetComponentInParent<BaseProyectile>(); }

void ProjectileWallCollider::OnTriggerEnter(Collider& other) {
    _baseProyectile->CheckCollision(other, static_cast<bool>(other.GetComponent<Wall>()));
}

}  // namespace duskar

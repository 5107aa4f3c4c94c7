/*
 * Moves a thrown weapon through one flight and back into the pool. SetProyectileParams starts it,
 * Update then runs the step that the state asks for, and OnDamage may turn it round or finish it.
 * However a flight finishes, it goes through EndFlight, which lets go of the weapon and its stats,
 * so whatever needs them must come before.
 */
#include "entities/projectiles/throw_projectile.h"

#include "dungeon/pickups/interactable_weapon.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/throwing_weapon_so.h"
#include "framework/pools/pool_manager.h"
#include "platform/physics/rigidbody.h"

namespace duskar {
namespace {

// The least reach of the catch. A fast weapon widens it to the length of its step: at speed 30 and
// a frame of 0.05 s, to 1.5.
constexpr float CATCH_DISTANCE = 0.5f;
/// The share of its speed that it keeps off a wall.
constexpr float WALL_BOUNCE = 0.8f;

}  // namespace

void ThrowProjectile::OnCreate() {
    BaseProyectile::OnCreate();
    _rb = GetComponent<Rigidbody>();
}

void ThrowProjectile::SetProyectileParams(const Ref<Entity>& weaponOwner, WeaponObjectPtr weaponObject,
                                          std::optional<Vec2> direction) {
    // The parameter is moved from here, so the code below reads the `_weaponObject` member.
    BaseProyectile::SetProyectileParams(weaponOwner, std::move(weaponObject), direction);
    _throwingSO = _weaponObject->StatsAs<ThrowingWeaponSO>();
    if (!_throwingSO) return EndFlight();

    ShowSprites(_throwingSO->spriteProjectileLibraryAsset);
    _speed = _throwingSO->throwSpeed;
    _rb->SetVelocity(_dir * _speed);
    _thrownState = ThrownState::Launching;
    // The way back if no living owner is there to steer by: a throw along (1, 0) returns along
    // (-1, 0).
    _lastDirection = -_dir;
}

bool ThrowProjectile::HasWeaponOwner() const { return WeaponOwner() && !WeaponOwner()->GetHealthSystem()->IsDead(); }

void ThrowProjectile::Update() {
    switch (_thrownState) {
        case ThrownState::Deactive: break;
        case ThrownState::Launching: FlyOut(); break;
        case ThrownState::Returning: FlyBack(); break;
    }
}

void ThrowProjectile::FlyOut() {
    // At speed 10 and acceleration 20 it turns after about half a second.
    _speed -= _throwingSO->acceleration * Time::Delta();
    _rb->SetVelocity(_dir * _speed);
    if (_speed <= 0) _thrownState = ThrownState::Returning;
}

void ThrowProjectile::FlyBack() {
    if (HasWeaponOwner()) {
        const Vec2 toOwner = WeaponOwner()->Position() - Position();
        // On a slow frame it would jump over the hand, and on over it again for good.
        if (Length(toOwner) <= std::max(CATCH_DISTANCE, _speed * Time::Delta())) return ReturnProjectileToOwner();
        // Kept from frame to frame, so that if the owner dies the weapon flies on towards where he
        // last was.
        _lastDirection = Normalized(toOwner);
    }
    _speed += _throwingSO->acceleration * Time::Delta();
    _rb->SetVelocity(_lastDirection * _speed);
}

void ThrowProjectile::ReturnProjectileToOwner() {
    if (!IsInFlight()) return;
    // The holder must get the weapon before EndFlight clears it.
    if (const Ref<GunBehaviour> holder = Killer()) holder->OnThrowingShootBack(_weaponObject, false);
    EndFlight();
}

void ThrowProjectile::OnDamage(Object& /*hit*/, IDamageable& damageable, bool isEntity) {
    damageable.Damage(ReleasedWeaponDamage(), HasWeaponOwner() ? Killer() : nullptr);

    // With nobody to return to, the first thing it hits on the way back ends the flight, be it an
    // entity or not.
    if (_thrownState == ThrownState::Returning && !HasWeaponOwner()) {
        LeaveBoomerangOnGround();
        EndFlight();
    } else if (_thrownState == ThrownState::Launching && !isEntity) {
        _thrownState = ThrownState::Returning;
        _speed *= WALL_BOUNCE;
    }
}

// Reads the weapon and its stats, so it has to run before EndFlight. The pickup gets a new weapon
// object of the same stats and rarity.
void ThrowProjectile::LeaveBoomerangOnGround() {
    if (ProyectileTeam() != TeamEnum::Player) return;
    const WeaponObjectPtr weapon = WeaponObject::Create(_throwingSO, _weaponObject->GetWeaponRarityType());
    PoolManager::Instance->GetPooledObject<InteractableWeapon>(PoolObject::SelectableWeapon)
        ->SetSelectableWeaponParams(weapon, Position(), true);
}

void ThrowProjectile::EndFlight() {
    _thrownState = ThrownState::Deactive;
    _weaponObject = nullptr;
    _throwingSO = nullptr;
    ReturnToPool();
}

}  // namespace duskar

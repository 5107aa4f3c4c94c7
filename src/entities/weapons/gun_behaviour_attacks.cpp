// The three attacks of a `GunBehaviour`: the swing, the volley and the throw.

#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/projectiles/follow_projectile.h"
#include "entities/projectiles/throw_projectile.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/melee_attack.h"
#include "entities/weapons/melee_weapon_so.h"
#include "entities/weapons/throwing_weapon_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/generic_object.h"
#include "framework/pools/pool_manager.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

/// The count of throws left, or null for a weapon that is no stack.
ThrowingWeaponData* StackOf(const WeaponObject& weapon) {
    const auto* thrown = weapon.StatsAs<ThrowingWeaponSO>();
    // A throwing weapon without `canAccumulate` gives null too, and `ThrowingShoot` then drops it
    // after a single throw.
    return thrown && thrown->canAccumulate ? dynamic_cast<ThrowingWeaponData*>(weapon.Data()) : nullptr;
}

}  // namespace

bool GunBehaviour::CanShoot() const {
    const bool logicStopped = GameManager::Instance && GameManager::Instance->GameLogicStopped();
    // `HasWeapon` comes first because it guards the dereference of `_weaponObject` right after it.
    return HasWeapon() && _weaponObject->FireRatePassed() && !_entity->IsDashed() && !logicStopped &&
           !_entity->IsParalyzed();
}

void GunBehaviour::Shoot() {
    if (!CanShoot()) return;

    // The record is taken before the attack, because a throw can empty the hand and the lunge
    // still needs it.
    const WeaponBaseSO& weapon = *_weaponObject->Stats();
    bool attacked = false;
    if (_weaponObject->StatsAs<MeleeWeaponSO>()) {
        attacked = MeleeShoot();
    } else if (_weaponObject->StatsAs<DistanceWeaponSO>()) {
        attacked = DistanceShoot();
    } else if (_weaponObject->StatsAs<ThrowingWeaponSO>()) {
        ThrowingShoot();
        attacked = true;
    }
    if (attacked) _entity->DashEntity(weapon, weapon.dashDelay);
}

// The swing

bool GunBehaviour::MeleeShoot() {
    if (_meleeCor.IsRunning()) return false;
    // The caller must have made sure of a weapon in the hand. The 0 keeps `_extraShootSpeed` out
    // of swings.
    _weaponObject->StartFireRate(0);
    // For a ranged weapon this is null, which makes the attack a kick: `MeleeDamage` then gives
    // just the holder's boost.
    _meleeWeaponData = _weaponObject->StatsAs<MeleeWeaponSO>();
    StartSwing();
    return true;
}

void GunBehaviour::ForceMeleeShoot() {
    if (!_meleeWeaponData) return;
    SetMeleeCollider(_meleeWeaponData, true);
    StartSwing();
}

void GunBehaviour::ForceMeleeShoot(const MeleeWeaponSO* weapon) {
    _meleeWeaponData = weapon;
    ForceMeleeShoot();
}

void GunBehaviour::StartSwing() {
    // The running swing is stopped before its handle is replaced, so that the check in
    // `MeleeShoot` speaks of the latest swing.
    _meleeCor.Stop();
    _meleeCor = StartRoutine(IMeleeAttack());
}

Routine GunBehaviour::IMeleeAttack() {
    const bool showsSlash = _meleeWeaponData && _meleeWeaponData->showSlashEffect;
    _slashEffect->GetObject().SetActive(showsSlash);
    if (showsSlash) ShowSlash(*_meleeWeaponData);
    _animator->CrossFade(EnumName(ChooseSwing()));
    // The hooks are read a frame later, when the animator has had the chance to enter the new
    // state. Read too early, they could show no swing and end the routine.
    co_await NextFrame();

    const std::vector<Ref<BasicMeleeBehaviour>> swings = _animator->GetHooks<BasicMeleeBehaviour>();
    const auto playing = std::ranges::find_if(swings, [](const auto& swing) { return swing->IsRunning(); });
    while (playing != swings.end() && *playing && (*playing)->IsRunning()) co_await NextFrame();
}

// The weapon's own frames win over `animWeapon`, and the aim decides last. Aiming straight up,
// with x = 0, counts as right.
AnimWeapon GunBehaviour::ChooseSwing() const {
    if (_meleeWeaponData) {
        if (_meleeWeaponData->spriteLibraryAsset) return AnimWeapon::ANIM_WeaponMeleeTrigger;
        if (_meleeWeaponData->animWeapon != AnimWeapon::None) return _meleeWeaponData->animWeapon;
    }
    return _lastDir.x >= 0 ? AnimWeapon::ANIM_MeleeDer : AnimWeapon::ANIM_MeleeIzq;
}

void GunBehaviour::ShowSlash(const MeleeWeaponSO& weapon) {
    const bool flip = weapon.invertSlashEffect ? _lastDir.x > 0 : _lastDir.x < 0;
    // Comes to 1 when aiming right and -1 when aiming left, inverted or not. Inverted and aiming
    // left, `flip` is false and differs from `invertSlashEffect`, so an offset of (0.5, 0.2)
    // becomes (0.5, -0.2).
    const float side = flip == weapon.invertSlashEffect ? 1 : -1;
    if (weapon.invertSlashEffect) SetMeleeCollider(&weapon, flip);

    _slashEffect->SetSpriteSet(weapon.slashSprites);
    _slashEffect->SetFlipY(flip);
    _slashEffect->GetObject().SetLocalPosition(weapon.slashEffectOffSet * Vec2(1, side));
    _slashEffect->GetObject().SetLocalScale(weapon.slashEffectScale);

    if (weapon.slashSfx.empty()) {
        AudioManager::PlaySound(ActionType::Slash);
    } else {
        AudioManager::PlaySound(weapon.slashSfx);
    }
}

int GunBehaviour::MeleeDamage() const {
    const EntityStats* stats = _entity->GetHealthSystem()->GetEntityStats();
    const int boost = stats ? stats->maxMeleeBoost : 0;
    if (!_meleeWeaponData) return boost;

    const int charge = _weaponObject ? _weaponObject->ExtraChargedDamage() : 0;
    const int rarityBonus = _weaponObject ? _weaponObject->DamageIncreaser() : 0;
    // The rarity bonus is added after the multipliers, and the cast cuts off the fraction. With
    // multipliers of 1.5 in all, base 10, charge 2, boost 3 and bonus 4, that is 1.5 * 15 + 4 =
    // 26.5, so 26.
    return static_cast<int>(MeleeDamageMultiplier() * (_meleeWeaponData->baseDamage + charge + boost) + rarityBonus);
}

// The volley

bool GunBehaviour::DistanceShoot() {
    const auto* weapon = _weaponObject ? _weaponObject->StatsAs<DistanceWeaponSO>() : nullptr;
    if (!weapon) return false;

    _weaponObject->StartFireRate(_extraShootSpeed);
    if (weapon->spriteLibraryAsset) AnimateWeaponTrigger();
    const Vec3 muzzle = weapon->projectilePosition;
    _gunTip->SetLocalPosition(_entity->Mirrored() ? Vec3(muzzle.x, -muzzle.y, 0) : muzzle);

    // Stays set until `DistanceShootBullet` runs. The fire rate, the event and the spread count
    // all go by the pull of the trigger, not by the moment the volley leaves.
    _delayedDistanceShoot = true;
    Invoke(&GunBehaviour::DistanceShootDelay, weapon->projectileDelay);
    OnGunShoot.Raise();

    // Counts up to the limit and stays there: with `shootsToMaxSpread` at 3 it goes 1, 2, 3, 3.
    // The outer `max` keeps a negative limit from making the count negative.
    _timesShooted = std::max(std::min(_timesShooted + 1, weapon->shootsToMaxSpread), 0);
    // Each shot starts the wait anew, so the count falls back to 0 only after a full pause in the
    // shooting.
    CancelInvoke(&GunBehaviour::ResetTimesShooted);
    Invoke(&GunBehaviour::ResetTimesShooted, weapon->secondsToRestartSpread);
    return true;
}

void GunBehaviour::AnimateWeaponTrigger() { _animator->CrossFade(EnumName(AnimWeapon::ANIM_WeaponTrigger)); }

void GunBehaviour::DistanceShootDelay() { DistanceShootBullet(Vec2(1), PoolObject::Projectile); }

Ref<BaseProyectile> GunBehaviour::DistanceShootBullet(Vec2 size, PoolObject kind,
                                                      std::vector<Ref<BaseProyectile>>* projectiles) {
    // Cleared before the early return, so that a hand emptied during the delay does not leave a
    // volley pending for good. The weapon is looked up anew for the same reason.
    _delayedDistanceShoot = false;
    const auto* weapon = _weaponObject ? _weaponObject->StatsAs<DistanceWeaponSO>() : nullptr;
    if (!weapon) return {};

    const auto* homing = _weaponObject->StatsAs<FollowWeaponSO>();
    // Rarity can turn a single shot into a fan: 1 + 2 gives three projectiles, and `FanDirection`
    // then replaces the stray of `SingleShotDirection`.
    const int count = weapon->maxProjectile + _weaponObject->GetRarityChanges().addProjectiles;
    Ref<BaseProyectile> projectile;
    for (int i = 0; i < count; ++i) {
        const Vec2 direction =
            count == 1 ? SingleShotDirection(*weapon) : weapon->FanDirection(AngleOf(_lastDir), i, count);
        projectile = ShootBullet(direction, homing ? PoolObject::FollowProjectile : kind);
        projectile->SetSize(size.x, size.y);
        if (projectiles) projectiles->push_back(projectile);
        if (homing) projectile.As<FollowProjectile>()->SetFollowProjectile(*homing, _entity->LastTarget());
    }
    AudioManager::PlaySound(weapon->shootAudio);
    return projectile;
}

Vec2 GunBehaviour::SingleShotDirection(const DistanceWeaponSO& weapon) const {
    // `DistanceShoot` counts the shot before its volley leaves, so with a limit of 3 the third
    // quick shot is the first to stray. A limit of 0 turns straying off.
    const bool strays = weapon.shootsToMaxSpread > 0 && _timesShooted >= weapon.shootsToMaxSpread;
    return strays ? Rotated(_lastDir, Random::Range(-weapon.fireSpread, weapon.fireSpread)) : _lastDir;
}

Ref<BaseProyectile> GunBehaviour::ShootBullet(Vec2 direction, PoolObject kind) {
    if (!HasWeapon()) return {};
    const auto projectile = PoolManager::Instance->GetPooledObject<BaseProyectile>(kind);
    projectile->SetGenericObject(projectile->GetComponent<GenericObject>());
    projectile->GetObject().SetPosition(_gunTip->Position());
    projectile->GetObject().SetLocalScale(BulletScale());
    projectile->SetLightParams(*_weaponObject->Stats()).SetProyectileParams(_entity, _weaponObject, direction);
    return projectile;
}

// The throw

void GunBehaviour::ThrowingShoot() {
    _weaponObject->StartFireRate(_extraShootSpeed);
    const Ref<ThrowProjectile> projectile = CreateThrowProyectile();
    projectile->SetGenericObject(projectile->GetComponent<GenericObject>());
    if (ThrowingWeaponData* stack = StackOf(*_weaponObject)) {
        stack->RemoveUse();
        if (stack->CanThrow()) return;
    }
    // Reached by a weapon that is no stack and by a stack with no throw left. It must follow
    // `CreateThrowProyectile`, which hands `_weaponObject` to the projectile.
    DropWeapon(false);
}

Ref<ThrowProjectile> GunBehaviour::CreateThrowProyectile() {
    const auto projectile = PoolManager::Instance->GetPooledObject<ThrowProjectile>(PoolObject::ThrowProjectile);
    projectile->GetObject().SetPosition(_gunTransform->Position());
    projectile->GetObject().SetLocalScale(BulletScale());
    projectile->SetProyectileParams(_entity, _weaponObject, _lastDir);
    AudioManager::PlaySound(projectile->ThrowingSO()->throwAudio);
    return projectile;
}

bool GunBehaviour::OnThrowingShootBack(const WeaponObjectPtr& weapon, bool /*forceActiveSlot*/) {
    // The use goes back to the stack even when that weapon is no longer in the hand. `weapon` must
    // not be null.
    if (ThrowingWeaponData* stack = StackOf(*weapon)) stack->AddUse();
    return weapon != _weaponObject;
}

}  // namespace duskar

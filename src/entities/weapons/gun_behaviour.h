#pragma once

#include <vector>

#include "entities/weapons/weapon_object.h"
#include "platform/scene/component.h"

namespace duskar {

class Animator;
class BaseProyectile;
class BasicMeleeBehaviour;
class BoxCollider;
class DistanceWeaponSO;
class Entity;
class MeleeWeaponSO;
class SpriteRenderer;
class ThrowProjectile;
class WeaponList;
enum class AnimWeapon;
enum class PoolObject;

/// Which damage a multiplier raises.
enum class AttackType { General, Melee };

/// The hand of an armed entity. It holds one weapon, turns it toward the aim, and attacks as the weapon's kind asks:
/// with a swing, a volley or a throw. It keeps what buffs add to attacks, and takes the credit for kills.
///
/// The parts that data does not name are those of its child `Gun`, a copy of templates/weapons/rig.
class GunBehaviour : public Component {
public:
    static void Describe(Fields<GunBehaviour>& fields);

    /// Every ranged shot, as the trigger is pulled.
    Event<> OnGunShoot;

    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    // The weapon

    /// Null when the hand is empty.
    const WeaponObjectPtr& GetWeaponObject() const { return _weaponObject; }
    bool HasWeapon() const { return _weaponObject && _weaponObject->HasStats(); }
    bool HasMeleeWeapon() const { return _hasMeleeWeapon; }
    /// The record's seconds between two shots, before rarity; 0 without a weapon.
    float GunFireRate() const;

    virtual void EquipWeapon(WeaponObjectPtr weapon);
    /// A copy already held takes on the record and keeps its rarity. No record empties the hand.
    virtual void EquipWeapon(const WeaponBaseSO* weaponStats, bool refreshData);
    /// One at random. A missing or empty list empties the hand.
    void EquipWeapon(const WeaponList* weapons);
    void EquipWeapon(const std::vector<const WeaponBaseSO*>& weapons);
    virtual void DropWeapon(bool leaveOnTheGround);

    // Attacks

    virtual bool CanShoot() const;
    /// Attacks if it can, and lunges.
    virtual void Shoot();
    /// Pulls the trigger of a ranged weapon, whatever the fire rate. The volley follows after the weapon's delay.
    virtual bool DistanceShoot();
    /// Fires one volley of the held ranged weapon now, and returns its last projectile. Empty without such a weapon.
    Ref<BaseProyectile> DistanceShootBullet(Vec2 size, PoolObject kind,
                                            std::vector<Ref<BaseProyectile>>* projectiles = nullptr);
    /// One projectile of the held weapon, from the muzzle and without a sound.
    Ref<BaseProyectile> ShootBullet(Vec2 direction, PoolObject kind);
    void AnimateWeaponTrigger();

    /// Swings `MeleeWeaponData`, if there is one, whatever the fire rate and any swing under way.
    void ForceMeleeShoot();
    void ForceMeleeShoot(const MeleeWeaponSO* weapon);
    /// The record of the latest swing; null for a kick.
    const MeleeWeaponSO* MeleeWeaponData() const { return _meleeWeaponData; }
    void SetMeleeWeaponData(const MeleeWeaponSO* weapon) { _meleeWeaponData = weapon; }
    int MeleeDamage() const;

    virtual Ref<ThrowProjectile> CreateThrowProyectile();
    /// A thrown weapon has come back. True when it was not the one in the hand.
    virtual bool OnThrowingShootBack(const WeaponObjectPtr& weapon, bool forceActiveSlot);

    /// Counts a kill for statistics and achievements.
    void KilledAnEntity(Object& victim);

    // Aim

    /// A zero direction keeps the aim.
    virtual void SetDir(Vec2 direction);
    Vec2 LastDir() const { return _lastDir; }
    void SetLastDir(Vec2 direction) { _lastDir = direction; }
    /// Off, the weapon's pivot is left for an attack to turn.
    bool HasControlToRotateWeapon() const { return _hasControlToRotateWeapon; }
    void SetHasControlToRotate(bool hasControl) { _hasControlToRotateWeapon = hasControl; }

    // The rig

    const Ref<Entity>& GetEntity() const { return _entity; }
    const Ref<SpriteRenderer>& WeaponRenderer() const { return _weaponRenderer; }
    const Ref<Animator>& GetAnimator() const { return _animator; }
    bool AnimatorHasFinished() const;
    /// The pivot that turns toward the aim.
    const Ref<Object>& GunTransform() const { return _gunTransform; }
    void SetGunTransform(const Ref<Object>& pivot) { _gunTransform = pivot; }
    /// The muzzle.
    const Ref<Object>& GunTip() const { return _gunTip; }
    void SetGunTip(const Ref<Object>& tip) { _gunTip = tip; }
    Ref<BoxCollider> MeleeCollider() const;
    Vec3 BulletScale() const;

    virtual void ToggleWeaponVisibility(bool visible);
    void ShowRarityOutline(bool show);
    void UpdateRarityOutline();
    void CleanGunSprite();

    // Buffs

    float DamageMultiplier() const { return _damageMultiplier; }
    float MeleeDamageMultiplier() const { return _meleeDamageMultiplier * _damageMultiplier; }
    void IncreaseDamageMultiplier(AttackType attackType, float multiplier, bool increase);
    /// A fraction of the wait after a shot or a throw.
    void IncreaseExtraShootSpeed(float additional, bool increase);
    /// Swings parry projectiles.
    void AddMeleeWallCollider(bool parries);
    bool BulletCanGoThroughEnemies() const { return _bulletCanGoThroughEnemies; }
    void SetBulletCanGoThroughEnemies(bool pierces) { _bulletCanGoThroughEnemies = pierces; }
    /// A kill made after the holder's death revives it.
    bool ReviveWithLastHit() const { return _reviveWithLastHit; }
    void SetReviveWithLastHit(bool revives) { _reviveWithLastHit = revives; }
    /// A kill has done so.
    bool HasRevive() const { return _hasRevive; }

protected:
    /// False while the last swing is still under way. Without a melee weapon it is a kick.
    bool MeleeShoot();
    /// The trigger is pulled and the volley has not left yet.
    bool IsVolleyPending() const { return _delayedDistanceShoot; }

private:
    void FindRig();
    void ShowWeapon(const WeaponBaseSO* weapon);
    void SetMeleeCollider(const WeaponBaseSO* weapon, bool flipY);
    void StartSwing();
    Routine IMeleeAttack();
    AnimWeapon ChooseSwing() const;
    void ShowSlash(const MeleeWeaponSO& weapon);
    void DistanceShootDelay();
    void ResetTimesShooted() { _timesShooted = 0; }
    Vec2 SingleShotDirection(const DistanceWeaponSO& weapon) const;
    void ThrowingShoot();
    void CountKill(Object& victim) const;
    void ReviveByKill();

    Ref<SpriteRenderer> _weaponRenderer;
    Ref<Animator> _animator;
    Ref<Object> _gunTransform;
    Ref<Object> _gunTip;
    Ref<Object> _meleeObject;
    Ref<SpriteRenderer> _slashEffect;
    float _rotationSpeed = 20;

    Ref<Entity> _entity;
    WeaponObjectPtr _weaponObject;
    Vec2 _lastDir{1, 0};
    bool _hasControlToRotateWeapon = true;

    bool _hasMeleeWeapon = false;
    const MeleeWeaponSO* _meleeWeaponData = nullptr;
    RoutineHandle _meleeCor;
    int _timesShooted = 0;
    bool _delayedDistanceShoot = false;

    float _damageMultiplier = 1;
    float _meleeDamageMultiplier = 1;
    float _extraShootSpeed = 0;
    bool _bulletCanGoThroughEnemies = false;
    bool _reviveWithLastHit = false;
    bool _hasRevive = false;
};

}  // namespace duskar

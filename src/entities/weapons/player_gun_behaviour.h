#pragma once

#include <map>
#include <string>

#include "entities/weapons/gun_behaviour.h"
#include "platform/core/app_static.h"

namespace duskar {

class DestroyBullets;
class Image;
class PlayerInput;
class PlayerManaSystem;
class Text;

/// The player's hand and holster. It attacks for as long as the trigger is held, charges the weapons that charge, pays
/// mana for ranged shots, and keeps the two weapons in the player's record.
class PlayerGunBehaviour : public GunBehaviour {
public:
    using WeaponsByKey = std::map<std::string, const WeaponBaseSO*>;

    /// The key of the weapon that a new or reset record carries.
    static constexpr const char* DEFAULT_WEAPON = "_SWORD";
    /// Every weapon that the player can carry, by its name key. The first player fills it.
    static inline AppStatic<WeaponsByKey> WeaponDictionary{WeaponsByKey()};

    static void Describe(Fields<PlayerGunBehaviour>& fields);

    /// After a swap.
    Event<> OnPlayerChangedWeapon;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // The trigger

    void StartHoldingShoot() { _isHoldingShoot = true; }
    /// Fires a charge under way.
    void StopHoldingShoot();
    /// Lets go of the trigger and of a charge, and fires nothing.
    void CancelShoot();

    bool CanShoot() const override;
    /// Short of mana, it kicks instead.
    bool DistanceShoot() override;
    Ref<ThrowProjectile> CreateThrowProyectile() override;
    bool OnThrowingShootBack(const WeaponObjectPtr& weapon, bool forceActiveSlot) override;
    /// Brings every thrown weapon back at once.
    void ForceEquipThrowProjectile();

    // The two slots

    using GunBehaviour::EquipWeapon;
    void EquipWeapon(WeaponObjectPtr weapon) override;
    /// Takes a weapon into a free slot. Forced, it goes to the hand, and with no slot free the hand's is dropped.
    void EquipWeapon(WeaponObjectPtr weapon, bool forceActiveSlot);

    const WeaponObjectPtr& InactiveWeaponObject() const { return _inactiveWeaponObject; }
    bool HasInactiveWeapon() const { return _inactiveWeaponObject != nullptr; }
    void SetInactiveWeaponObject(WeaponObjectPtr weapon);
    /// A copy already in the holster takes on the record.
    void SetInactiveWeaponObject(const WeaponBaseSO* weaponStats);

    bool CanSwitchGun() const;
    /// Swaps hand and holster, now or as soon as that becomes possible.
    void SwitchActive();
    /// A testing aid: takes the list's next weapon, of any rarity.
    void ChangeBetweenWeapons();

    void SaveWeapons();
    void LoadWeapons();
    /// Puts the starting weapon in the player's record, and if asked in the hand too.
    void ResetWeapons(bool resetAndLoad);

    /// The run began with two weapons of that kind, and no looted one has been held since.
    bool HasOnlyMelee() const { return _hasOnlyMelee; }
    bool HasOnlyDistance() const { return _hasOnlyDistance; }

    /// Floats the weapon's name over the player.
    void ShowPlayerWeapon();
    void ToggleWeaponVisibility(bool visible) override;
    const Ref<DestroyBullets>& GetDestroyBullets() const { return _destroyBullets; }

private:
    Routine ICharge();
    void ReleaseShoot();
    void ShootCharged(float chargeScale);
    void EndCharge();
    void ShowCharge(float chargeScale);
    Routine ISwitchCoyoteTime();

    Ref<Image> _chargedProgressImage;
    Ref<Image> _chargedProgressBackgroundImage;
    Ref<SpriteRenderer> _inactiveSpriteRenderer;
    Ref<Text> _activeGunText;
    const WeaponList* _weaponList = nullptr;
    /// Seconds for which a blocked swap keeps trying.
    float _switchGunCoyoteTime = 0;

    Ref<PlayerInput> _playerInput;
    Ref<PlayerManaSystem> _playerManaSystem;
    Ref<DestroyBullets> _destroyBullets;

    WeaponObjectPtr _inactiveWeaponObject;
    /// Those in the air, and maybe some that no longer are.
    std::vector<Ref<ThrowProjectile>> _throwProjectiles;
    bool _isHoldingShoot = false;
    bool _waitingForShoot = false;
    float _chargedAttackScale = 0;
    RoutineHandle _chargeRoutine;
    RoutineHandle _switchCoyoteTimeRoutine;
    bool _hasOnlyMelee = false;
    bool _hasOnlyDistance = false;
    int _weaponIndex = 0;
};

}  // namespace duskar

#pragma once

#include <memory>

#include "entities/weapons/weapon_data.h"

namespace duskar {

/// One copy of a weapon, with its rarity. The same copy passes from the floor to a hand, into the air and back, so it
/// is shared through a `WeaponObjectPtr` and never duplicated.
class WeaponObject {
public:
    enum class Origin { Other, Loot };

    explicit WeaponObject(const WeaponBaseSO* weaponStats, Origin origin = Origin::Other);
    /// A copy of that rarity, with the rarity's changes worked out.
    static std::shared_ptr<WeaponObject> Create(const WeaponBaseSO* weaponStats,
                                                WeaponRarityType rarity = WeaponRarityType::Common,
                                                Origin origin = Origin::Other);

    const WeaponBaseSO* Stats() const { return _weaponStats; }
    /// The record if it is of that kind, else null.
    template <class Kind>
    const Kind* StatsAs() const {
        return dynamic_cast<const Kind*>(_weaponStats);
    }
    bool HasStats() const { return _weaponStats != nullptr; }
    /// Leaves the data as it is.
    void SetWeaponStats(const WeaponBaseSO* weaponStats) { _weaponStats = weaponStats; }
    bool FromLoot() const { return _fromLoot; }

    /// Null without a record.
    WeaponData* Data() const { return _weaponData.get(); }
    /// Makes the data if there is none, or anew if forced.
    void RefreshData(bool forceRefresh);

    WeaponRarityType GetWeaponRarityType() const { return _rarity; }
    /// Takes effect on the stats with the next `SetStatsRarity`.
    void SetWeaponRarityType(WeaponRarityType rarity) { _rarity = rarity; }
    void SetStatsRarity();
    RarityChanges GetRarityChanges() const { return _weaponData ? _weaponData->rarityChanges : RarityChanges{}; }
    /// Until the next `SetStatsRarity`.
    void SetWeaponDebuff(StatsDebuffs debuff);

    /// With the charge, and without the rarity's `DamageIncreaser`.
    int Damage() const;
    int DamageIncreaser() const { return GetRarityChanges().damageIncreaser; }
    int ManaToUse() const;
    /// Seconds between two shots.
    float FireRate() const;

    /// These set the bonus of the next shot from its charge, 0..1.
    void AddChargedDamage(float chargeScale);
    void AddChargedSpeed(float chargeScale);
    int ExtraChargedDamage() const { return _extraChargedDamage; }
    float ExtraChargedSpeed() const { return _extraChargedSpeed; }

    /// Starts the wait for the next shot, shortened by that fraction of the record's rate.
    void StartFireRate(float reductedCdTime);
    void ResetFireRate();
    bool FireRatePassed() const;

private:
    const WeaponBaseSO* _weaponStats;
    std::unique_ptr<WeaponData> _weaponData;
    int _extraChargedDamage = 0;
    float _extraChargedSpeed = 0;
    bool _fromLoot;
    WeaponRarityType _rarity = WeaponRarityType::Common;
};

using WeaponObjectPtr = std::shared_ptr<WeaponObject>;

}  // namespace duskar

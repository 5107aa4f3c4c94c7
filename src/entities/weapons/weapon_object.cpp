/*
 * Combines a shared weapon record with the state of one copy: its rarity changes, charge bonus and
 * shot timer. The figures are worked out on each call, so they follow a change of record or rarity
 * data at once.
 */
#include "entities/weapons/weapon_object.h"

#include "entities/weapons/distance_weapon_so.h"
#include "platform/core/time.h"

namespace duskar {

WeaponObject::WeaponObject(const WeaponBaseSO* weaponStats, Origin origin)
    : _weaponStats(weaponStats), _fromLoot(origin == Origin::Loot) {
    RefreshData(false);
}

WeaponObjectPtr WeaponObject::Create(const WeaponBaseSO* weaponStats, WeaponRarityType rarity, Origin origin) {
    auto weapon = std::make_shared<WeaponObject>(weaponStats, origin);
    // The rarity has to be set first, as `SetStatsRarity` reads it to pick the rows.
    weapon->SetWeaponRarityType(rarity);
    weapon->SetStatsRarity();
    return weapon;
}

void WeaponObject::RefreshData(bool forceRefresh) {
    // Forcing replaces the whole state, so the rarity changes, shot timer and throws left start
    // over, and `SetStatsRarity` must run again.
    if (_weaponStats && (forceRefresh || !_weaponData)) _weaponData = _weaponStats->NewWeaponData();
}

void WeaponObject::SetStatsRarity() {
    if (_weaponStats && _weaponData) _weaponData->rarityChanges = _weaponStats->GetStatsRarityChanges(_rarity);
}

void WeaponObject::SetWeaponDebuff(StatsDebuffs debuff) { _weaponData->rarityChanges.statsDebuffs = debuff; }

int WeaponObject::Damage() const { return _weaponStats->baseDamage + _extraChargedDamage; }

int WeaponObject::ManaToUse() const { return _weaponStats->manaCost - GetRarityChanges().orbCostDecreaser; }

float WeaponObject::FireRate() const { return _weaponStats->fireRate - GetRarityChanges().fireRateReducer; }

void WeaponObject::AddChargedDamage(float chargeScale) {
    // Replaces the last bonus, so a scale of 0 clears it. The fraction is dropped: 5 extra damage
    // at half charge gives 2.
    _extraChargedDamage = static_cast<int>(_weaponStats->extraChargeDamage * chargeScale);
}

void WeaponObject::AddChargedSpeed(float chargeScale) {
    if (const auto* ranged = StatsAs<DistanceWeaponSO>()) _extraChargedSpeed = ranged->extraChargeSpeed * chargeScale;
}

void WeaponObject::StartFireRate(float reductedCdTime) {
    // Moves the start into the past: with a rate of 2 and a fraction of 0.25 it lies 0.5 seconds
    // back, leaving 1.5 before any rarity reduction.
    _weaponData->SetFireRateStartTime(Time::Now() - _weaponStats->fireRate * reductedCdTime);
}

void WeaponObject::ResetFireRate() { _weaponData->SetFireRateStartTime(0); }

bool WeaponObject::FireRatePassed() const {
    // A copy that has never fired is ready at once, whatever the game time.
    return !_weaponData->FireRateInitiated() || Time::Now() >= _weaponData->FireRateStartTime() + FireRate();
}

}  // namespace duskar

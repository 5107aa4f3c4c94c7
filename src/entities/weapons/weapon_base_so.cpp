/*
 * Binds weapon records to their data and works out figures from them. For a rarity, it walks the
 * record's groups, one stat to a group, and folds the matching rows into one `RarityChanges`,
 * which a `WeaponObject` then keeps for its own copy. The lunge and the knockback are each
 * measured as a stretch of speeding up followed by a stretch of slowing down, both taken from one
 * `DashArgs`.
 */
#include "entities/weapons/weapon_base_so.h"

#include "entities/weapons/weapon_data.h"
#include "framework/localization/localization_system.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"

namespace duskar {

void StatsAffect::Describe(Fields<StatsAffect>& fields) {
    // The rarity is required because rows are looked up by it; a row without the other two changes
    // nothing.
    fields.Required("rarity", &StatsAffect::rarity);
    fields.Optional("debuffApply", &StatsAffect::debuffApply);
    fields.Optional("extraValue", &StatsAffect::extraValue);
}

void Stats::Describe(Fields<Stats>& fields) {
    fields.Optional("affectedStats", &Stats::affectedStats);
    fields.Optional("statsAffect", &Stats::statsAffect);
}

void WeaponBaseSO::Describe(Fields<WeaponBaseSO>& fields) {
    fields.Optional("weaponNameKey", &WeaponBaseSO::weaponNameKey);
    fields.Optional("weaponSprite", &WeaponBaseSO::weaponSprite);
    fields.Optional("baseDamage", &WeaponBaseSO::baseDamage);
    fields.Optional("manaCost", &WeaponBaseSO::manaCost);
    fields.Optional("weaponWeight", &WeaponBaseSO::weaponWeight);
    fields.Optional("fireRate", &WeaponBaseSO::fireRate);
    fields.Optional("spriteLibraryAsset", &WeaponBaseSO::spriteLibraryAsset);
    fields.Optional("hasLight", &WeaponBaseSO::hasLight);
    fields.Optional("lightColorPrimary", &WeaponBaseSO::lightColorPrimary);
    fields.Optional("lightColorSecondary", &WeaponBaseSO::lightColorSecondary);
    fields.Optional("chargeTime", &WeaponBaseSO::chargeTime);
    fields.Optional("chargeAudio", &WeaponBaseSO::chargeAudio);
    fields.Optional("extraChargeDamage", &WeaponBaseSO::extraChargeDamage);
    fields.Optional("dashDelay", &WeaponBaseSO::dashDelay);
    fields.Optional("dashArguments", &WeaponBaseSO::dashArguments);
    fields.Optional("goBackwards", &WeaponBaseSO::goBackwards);
    fields.Optional("pushArguments", &WeaponBaseSO::pushArguments);
    fields.Optional("statsAffectsList", &WeaponBaseSO::statsAffectsList);
}

std::unique_ptr<WeaponData> WeaponBaseSO::NewWeaponData() const { return std::make_unique<WeaponData>(); }

std::string WeaponBaseSO::ToString() const { return LocalizationSystem::GetLocalizedText(weaponNameKey); }

RarityChanges WeaponBaseSO::GetStatsRarityChanges(WeaponRarityType rarity) const {
    RarityChanges changes;
    for (const Stats& stats : statsAffectsList) {
        // Only the first row for the rarity counts within a group, and a group without one leaves
        // the changes as they are.
        const auto row = std::ranges::find(stats.statsAffect, rarity, &StatsAffect::rarity);
        if (row == stats.statsAffect.end()) continue;

        // The cast drops the fraction, so 1.9 adds 1 to damage, cost or projectiles. The fire rate
        // below keeps its fraction, being in seconds.
        const int wholeValue = static_cast<int>(row->extraValue);
        switch (stats.affectedStats) {
            case RarityAffectStats::None: break;
            // Values are assigned and not summed: if two groups affect damage with 2 and 3, the
            // result is 3.
            case RarityAffectStats::Damage: changes.damageIncreaser = wholeValue; break;
            case RarityAffectStats::Cost: changes.orbCostDecreaser = wholeValue; break;
            case RarityAffectStats::FireRate: changes.fireRateReducer = row->extraValue; break;
            case RarityAffectStats::Bullets: changes.addProjectiles = wholeValue; break;
        }
        // This also runs for a group that affects `None`, so such a group can carry a debuff
        // alone.
        changes.statsDebuffs = row->debuffApply;
    }
    return changes;
}

float WeaponBaseSO::GetDashArgsLevel() const {
    return GetAccelerationDistance(dashArguments) + GetDeccelerationDistance(dashArguments);
}

float WeaponBaseSO::GetPushDistance() const {
    return GetAccelerationDistance(pushArguments) + GetDeccelerationDistance(pushArguments);
}

// Distance under constant acceleration: a start speed of 4, an acceleration of 2 and a duration of
// 3 give 12 + 9 = 21.
float WeaponBaseSO::GetAccelerationDistance(const DashArgs& dash) {
    return dash.duration * dash.startSpeed + dash.duration * dash.duration * dash.acceleration / 2;
}

float WeaponBaseSO::GetAccelerationFinalSpeed(const DashArgs& dash) {
    return dash.startSpeed + dash.acceleration * dash.duration;
}

// The decceleration is a positive amount and must not be 0; `GetDeccelerationDistance` checks that
// before it calls.
float WeaponBaseSO::GetDeccelerationDuration(float finalSpeed, const DashArgs& dash) {
    return finalSpeed / dash.decceleration;
}

// The speed falls evenly to 0, so the mean speed is half the first. With a final speed of 10 and a
// decceleration of 5, it takes 2 seconds and covers 10.
float WeaponBaseSO::GetDeccelerationDistance(const DashArgs& dash) {
    // Without a decceleration there is no slowing stretch to add, and the division is avoided.
    if (dash.decceleration == 0) return 0;
    const float speed = GetAccelerationFinalSpeed(dash);
    return speed * GetDeccelerationDuration(speed, dash) / 2;
}

void WeaponBaseSO::SetLightColors(Color primary, Color secondary) {
    lightColorPrimary = primary;
    lightColorSecondary = secondary;
}

}  // namespace duskar

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "entities/dash_args.h"
#include "entities/health/damageable.h"
#include "entities/weapons/weapon_rarity_type.h"
#include "framework/utils/visualizer_so.h"
#include "platform/core/color.h"
#include "platform/render/sprite.h"

namespace duskar {

class AudioClip;
class WeaponData;

enum class RarityAffectStats { None, Damage, Cost, FireRate, Bullets };

/// One row of a rarity table.
struct StatsAffect {
    static void Describe(Fields<StatsAffect>& fields);

    WeaponRarityType rarity = WeaponRarityType::Common;
    StatsDebuffs debuffApply = StatsDebuffs::None;
    float extraValue = 0;
};

/// The rows of a rarity table that change one stat.
struct Stats {
    static void Describe(Fields<Stats>& fields);

    RarityAffectStats affectedStats = RarityAffectStats::None;
    std::vector<StatsAffect> statsAffect;
};

/// What one rarity changes in a weapon.
struct RarityChanges {
    StatsDebuffs statsDebuffs = StatsDebuffs::None;
    int damageIncreaser = 0;
    int orbCostDecreaser = 0;
    /// Seconds.
    float fireRateReducer = 0;
    int addProjectiles = 0;

    bool operator==(const RarityChanges&) const = default;
};

/// What all weapon records share. A record serves everyone who carries the weapon, so whatever is written into it
/// shows for all of them; what belongs to one copy is in `WeaponObject`.
class WeaponBaseSO : public VisualizerSO {
public:
    static void Describe(Fields<WeaponBaseSO>& fields);

    SpritePtr VisualizeSprite() const override { return weaponSprite; }
    virtual std::unique_ptr<WeaponData> NewWeaponData() const;
    /// Its name in the player's language.
    std::string ToString() const;

    /// The debuff is that of the last group with a row for the rarity, even if that row names none.
    RarityChanges GetStatsRarityChanges(WeaponRarityType rarity) const;

    /// How far the holder lunges.
    float GetDashArgsLevel() const;
    /// How far a hit knocks its victim back.
    float GetPushDistance() const;
    static float GetAccelerationDistance(const DashArgs& dash);
    static float GetAccelerationFinalSpeed(const DashArgs& dash);
    static float GetDeccelerationDuration(float finalSpeed, const DashArgs& dash);
    static float GetDeccelerationDistance(const DashArgs& dash);

    void SetBaseDamage(int damage) { baseDamage = damage; }
    void SetLightColors(Color primary, Color secondary);

    /// At once its text key, its id in the player's record and its key in the weapon book.
    std::string weaponNameKey;
    SpritePtr weaponSprite;
    int baseDamage = 0;
    int manaCost = 0;
    /// Taken off the holder's speed.
    float weaponWeight = 0;
    /// Seconds between two shots.
    float fireRate = 0;
    /// Frames for the weapon in the hand. A weapon that has them plays its own attack animation.
    SpriteSetPtr spriteLibraryAsset;

    /// Its projectiles and impacts glow.
    bool hasLight = false;
    Color lightColorPrimary = Color::Clear();
    Color lightColorSecondary = Color::Clear();

    /// Seconds to a full charge; 0 for a weapon that does not charge.
    float chargeTime = 0;
    int extraChargeDamage = 0;
    /// Heard as a charge begins, such as a string being drawn.
    const AudioClip* chargeAudio = nullptr;

    /// Seconds from a shot to its lunge.
    float dashDelay = 0;
    DashArgs dashArguments;
    /// The lunge is a recoil.
    bool goBackwards = false;
    DashArgs pushArguments;

    std::vector<Stats> statsAffectsList;
};

}  // namespace duskar

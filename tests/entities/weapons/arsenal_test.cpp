/*
 * Fires the weapons from the data records, the player's at each rarity and those of the enemy
 * kinds, and checks that they do harm, with a warning first in the enemies' case. The lists are
 * compared with the record folders or built from them, so a new record is tested without touching
 * this code. All rounds share one arena, so each one resets the player and ends by clearing its
 * target or shooter and the pool.
 */
#include <set>

#include "entities/player/player_mana_system.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/weapons/melee_weapon_so.h"
#include "entities/weapons/weapon_list.h"
#include "weapon_test.h"

namespace duskar {
namespace {

using ArsenalTest = WeaponTest;

const std::vector<const WeaponBaseSO*>& Carried() {
    return Assets::Load<WeaponList>("records/weapons/lists/all").GetItemList();
}

/// Every record in the folders of the player's weapons, so that the book cannot leave one out.
std::vector<std::string> WeaponRecords() {
    std::vector<std::string> paths;
    for (const char* kind : {"melee", "ranged", "homing", "thrown"}) {
        std::ranges::move(Assets::ListRecords(fmt::format("records/weapons/{}", kind)), std::back_inserter(paths));
    }
    return paths;
}

TEST_F(ArsenalTest, EveryCarriedWeaponHurtsATargetAtEveryRarity) {
    std::vector<std::string> carried;
    for (const WeaponBaseSO* weapon : Carried()) carried.push_back(weapon->AssetPath());
    // Fails in both directions: for a record missing from the list, and for a list entry that is
    // doubled or lies outside the four folders.
    ASSERT_THAT(carried, testing::UnorderedElementsAreArray(WeaponRecords()));
    for (const WeaponBaseSO* weapon : Carried()) {
        for (const WeaponRarityType rarity : EnumValues<WeaponRarityType>()) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(rarity), weapon->weaponNameKey));
            // The weapon before may have moved the player or used up mana, and either could make
            // this one miss or fail to fire.
            GetPlayer()->GetObject().SetPosition({0, 0});
            PlayerPart<PlayerManaSystem>()->AddMana(100);
            const WeaponObjectPtr copy = Arm(weapon, rarity);
            // The rarest are tried at arm's length, where a long barrel could reach past the target.
            const bool isClose = Gun().HasMeleeWeapon() || rarity == WeaponRarityType::Legendary;
            const Ref<HealthSystem> target = SpawnTarget({.health = 100, .position = {isClose ? 0.7f : 3.5f, 0}});

            Hold(Key::Space);
            EXPECT_TRUE(RunUntil([&] { return target->Health() < 100; }, 2));
            // A lower bound, because a debuff or a second projectile may already have added to the
            // weapon's damage plus the rarity bonus.
            EXPECT_GE(100 - target->Health(), weapon->baseDamage + copy->DamageIncreaser());
            // A weapon that fired faster than a target accepts hits would have some of its shots
            // refused.
            EXPECT_GT(copy->FireRate(), HealthSystem::TIME_RECENTLY_ATTACKED);

            // Shooting stops before the target goes, and the pool is emptied, so that no
            // projectile of this round hurts the next target and passes for the next weapon's hit.
            Gun().CancelShoot();
            Release(Key::Space);
            target->GetObject().Destroy();
            PoolManager::Instance->PoolCleaning();
            RunSeconds(0.3f);
        }
    }
}

TEST_F(ArsenalTest, EveryCarriedWeaponIsNamedAndGainsWithEachRarity) {
    std::set<StatsDebuffs> debuffs;
    for (const WeaponBaseSO* weapon : Carried()) {
        EXPECT_EQ(weapon->ToString().find('_'), std::string::npos) << weapon->weaponNameKey;
        int lastBonus = -1;
        for (const WeaponRarityType rarity : EnumValues<WeaponRarityType>()) {
            const RarityChanges changes = weapon->GetStatsRarityChanges(rarity);
            // The exchange stores this bonus and hands back the one before, so each rarity must
            // beat the last strictly. Starting from -1 allows the lowest a bonus of 0.
            EXPECT_GT(changes.damageIncreaser, std::exchange(lastBonus, changes.damageIncreaser));
            EXPECT_LE(changes.orbCostDecreaser, weapon->manaCost) << weapon->weaponNameKey << " would give mana";
            debuffs.insert(changes.statsDebuffs);
        }
    }
    // Taken over all weapons and rarities together, each debuff value must turn up at least once.
    EXPECT_EQ(debuffs.size(), EnumValues<StatsDebuffs>().size());
}

TEST_F(ArsenalTest, EveryEnemyWeaponWarnsAndThenHurtsThePlayer) {
    // The arms of every enemy kind. Kinds may share a list, as they share those under "arms".
    std::set<std::string> kinds;
    for (const std::string& path : Assets::ListRecords("records/enemies")) {
        if (path.find("/bases/") != std::string::npos) continue;
        const WeaponList* list = Assets::Load<EntityProfileSO>(path).weaponList;
        ASSERT_TRUE(list && !list->GetItemList().empty()) << path << " is unarmed";
        // Collecting paths in a set means that a list shared by several kinds is fired only once.
        kinds.insert(list->AssetPath());
    }
    for (const std::string& kind : kinds) {
        for (const WeaponBaseSO* weapon : Assets::Load<WeaponList>(kind).GetItemList()) {
            SCOPED_TRACE(kind);
            GetPlayer()->GetHealthSystem()->ReviveMax(false);
            GetPlayer()->GetObject().SetPosition({0, 0});
            // From as far as its AI would attack.
            const auto* melee = dynamic_cast<const MeleeWeaponSO*>(weapon);
            const Ref<GunBehaviour> shooter = SpawnShooter({melee ? melee->GetAttackDistance() : 4.9f, 0}, weapon);
            const int before = HealthAndShield();

            shooter->Shoot();
            // The warning: for 0.3 s after the shot begins nothing may be lost, and within the 2 s
            // after that the hit must land.
            RunSeconds(0.3f);
            EXPECT_EQ(HealthAndShield(), before);
            EXPECT_TRUE(RunUntil([&] { return HealthAndShield() < before; }, 2));

            shooter->GetObject().Destroy();
            PoolManager::Instance->PoolCleaning();
            RunSeconds(8);  // outlasts a debuff
        }
    }
}

}  // namespace
}  // namespace duskar

#pragma once

#include "dungeon/loot/loot_table_so.h"
#include "dungeon/pickups/interactable_weapon.h"
#include "entities/player/player_mana_system.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "framework/pools/pool_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "support/game/arena_test.h"

namespace duskar {

/// The arena, with the means to drop things in it and to see what lies about.
class LootTest : public ArenaTest {
protected:
    /// Well out of the player's reach.
    static constexpr Vec2 FAR_AWAY{7, 3};
    /// Until the player has looked round again.
    static constexpr float LOOK_SECONDS = 0.25f;

    /// A loot record from the text of its tables and of its rarities.
    const LootTableSO& Loot(const std::string& tables, const std::string& rarities = "") {
        const std::string path = "test/loot_" + std::to_string(++_records);
        Assets::Define(path,
                       "{type: LootTableSO, lootTableList: [" + tables + "], rarityChancesList: [" + rarities + "]}");
        return Assets::Load<LootTableSO>(path);
    }

    static WeaponObjectPtr Weapon(const std::string& name, WeaponRarityType rarity = WeaponRarityType::Common) {
        return WeaponObject::Create(&Assets::Load<WeaponBaseSO>("records/weapons/" + name), rarity);
    }

    Ref<Object> Place(const std::string& templatePath, Vec2 position) {
        const Ref<Object> placed = Spawn("use: " + templatePath, {.parent = {}, .position = position, .active = {}});
        RunSeconds(LOOK_SECONDS);
        return placed;
    }

    template <class T>
    static std::vector<Ref<T>> Lying() {
        return Scenes::FindComponents<T>();
    }
    static void SweepFloor() { PoolManager::Instance->PoolCleaning(); }

    PlayerGunBehaviour& Hands() const { return *PlayerPart<PlayerGunBehaviour>(); }
    HealthSystem& Health() const { return *PlayerPart<HealthSystem>(); }
    PlayerManaSystem& Mana() const { return *PlayerPart<PlayerManaSystem>(); }

    static int CountOf(const std::string& name) {
        return StatisticsManager::Instance->GetStatistics(StatisticGroupType::General, name)
            ->statistic->StatisticCount();
    }

private:
    int _records = 0;
};

}  // namespace duskar

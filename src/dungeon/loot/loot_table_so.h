#pragma once

#include <functional>
#include <vector>

#include "entities/weapons/weapon_object.h"
#include "framework/pools/pool_object.h"
#include "platform/assets/assets.h"
#include "platform/core/random.h"

namespace duskar {

class ItemListSO;

enum class LootTableType { PowerOrbs, Silver, Gold, Weapon, Healing, Shield, Energy };

/// What an enemy, a prop, a chest or the pedestal leaves on the floor: one table for each kind of loot.
class LootTableSO : public Record {
public:
    struct LootTable {
        static void Describe(Fields<LootTable>& fields);

        LootTableType lootTableType = LootTableType::PowerOrbs;
        /// The kind of pick-up.
        PoolObject poolObject{};
        /// The number of tries.
        int maxQuantity = 1;
        /// The chance of each try, and the table's weight where one table is drawn.
        float individualChances = 1;
        /// What a weapon or potion table draws from.
        const ItemListSO* itemListSO = nullptr;
    };

    struct RarityChances {
        static void Describe(Fields<RarityChances>& fields);

        WeaponRarityType rarity = WeaponRarityType::Common;
        float chances = 0;
    };

    static void Describe(Fields<LootTableSO>& fields);

    /// Tries every table, and scatters what comes of it round a dead fighter. A weapon table leaves the fighter's own
    /// weapon, if it had one.
    void DropLoot(const Object& source, const WeaponObjectPtr& weapon) const;
    /// The same round a broken prop, with new weapons.
    void DropLoot(const Object& source) const;
    /// Lays one pick-up of the first table of that type. A weapon is unlikely to repeat a common `currentWeapon`.
    void DropLoot(Vec2 position, LootTableType type, const WeaponObjectPtr& currentWeapon = nullptr) const;
    /// Draws one table by weight, and lays its full quantity.
    void DropLoot(Vec2 position) const;

    /// The first table of that type, or null.
    const LootTable* GetLootTable(LootTableType type) const;
    const std::vector<LootTable>& GetLootTableList() const { return _lootTableList; }

    /// A weighted pick. Null when no item has any weight.
    template <class Item, class Chance>
    static const Item* SelectItemBasedOnChance(const std::vector<Item>& items, Chance chanceOf) {
        float total = 0;
        for (const Item& item : items) total += std::max(std::invoke(chanceOf, item), 0.0f);
        const float target = total * Random::Value();

        const Item* reached = nullptr;
        float sum = 0;
        for (const Item& item : items) {
            const float chance = std::invoke(chanceOf, item);
            if (chance <= 0) continue;
            reached = &item;
            sum += chance;
            if (sum >= target) break;
        }
        return reached;
    }

private:
    /// Without `ownWeapon`, a weapon table makes new ones.
    void DropApproachable(const LootTable& table, Vec2 center, const WeaponObjectPtr& ownWeapon) const;
    void DropAt(const LootTable& table, Vec2 position, const WeaponObjectPtr& currentWeapon) const;
    /// Null unless the table lists weapons.
    WeaponObjectPtr MakeWeapon(const LootTable& table, const WeaponObjectPtr& currentWeapon) const;

    std::vector<LootTable> _lootTableList;
    std::vector<RarityChances> _rarityChancesList;
};

}  // namespace duskar

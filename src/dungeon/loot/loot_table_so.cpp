/*
 * Turns a loot record into pick-ups on the floor. The overloads of DropLoot choose the tables,
 * then go one of two ways: DropApproachable rolls for each try and scatters the results round a
 * centre, while DropAt lays one pick-up on the spot without a roll. Both get a weapon from
 * MakeWeapon where one is needed and end in Place, which takes the object from the pool and sets
 * it up by its class. The record itself never changes, so one record can serve many drops.
 */
#include "dungeon/loot/loot_table_so.h"

#include "dungeon/loot/potion_so.h"
#include "dungeon/pickups/interactable_coin.h"
#include "dungeon/pickups/interactable_potion.h"
#include "dungeon/pickups/interactable_weapon.h"
#include "entities/weapons/weapon_list.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/chance.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"

namespace duskar {
namespace {

using LootTable = LootTableSO::LootTable;

constexpr float MIN_DROP_DISTANCE = 0.5f;
constexpr float MAX_DROP_DISTANCE = 1.19f;
constexpr int MAX_WEAPON_REDRAWS = 5;

// Handles both kinds of weapon list: a plain one gives a random entry, a weighted one goes by its
// chances. The result is null for an empty list, for one without a positive weight, and for a null
// list or one of another kind, such as potions.
const WeaponBaseSO* DrawWeaponRecord(const ItemListSO* items) {
    if (const auto* list = dynamic_cast<const WeaponList*>(items)) {
        return list->GetItemList().empty() ? nullptr : UtilsClass::PickRandom(list->GetItemList());
    }
    if (const auto* list = dynamic_cast<const WeaponWeightsList*>(items)) {
        const auto* entry =
            LootTableSO::SelectItemBasedOnChance(list->weaponBaseWeightList, &WeaponBaseWeight::chances);
        return entry ? entry->weaponBaseSO : nullptr;
    }
    return nullptr;
}

// Matches a potion's stat to the table's type. Types that no potion serves, such as Silver or
// Weapon, always give false.
bool Restores(const PotionSO& potion, LootTableType type) {
    switch (potion.PotionType()) {
        case BasicStatEnum::Health: return type == LootTableType::Healing;
        case BasicStatEnum::Shield: return type == LootTableType::Shield;
        case BasicStatEnum::Energy: return type == LootTableType::Energy;
    }
    return false;
}

// Takes the first potion in list order that fits the table's type, with no draw, so a second
// potion for the same stat is never reached.
const PotionSO* FindPotion(const LootTable& table) {
    if (const auto* list = dynamic_cast<const PotionListSO*>(table.itemListSO)) {
        for (const PotionSO* potion : list->GetItemList()) {
            if (Restores(*potion, table.lootTableType)) return potion;
        }
    }
    return nullptr;
}

/// Lays one pick-up of the table at `end`; coins and orbs hop there from `start`. Empty when there is nothing to lay.
Ref<InteractableObject> Place(const LootTable& table, Vec2 start, Vec2 end, const WeaponObjectPtr& weapon) {
    const PotionSO* potion = FindPotion(table);
    // Both checks come before the pool is asked, so that no object is taken out and then left
    // without content.
    if (table.poolObject == PoolObject::SelectableWeapon && !weapon) return {};
    if (table.poolObject == PoolObject::SelectablePotion && !potion) return {};

    const auto pickUp = PoolManager::Instance->GetPooledObject<InteractableObject>(table.poolObject);
    if (!pickUp) return {};
    pickUp->GetObject().SetPosition(start);

    // The pick-up may answer to more than one of these classes: a coin is also approachable, so it
    // gets its target here and its kind below.
    if (const auto flying = pickUp.As<SelectableApproachable>()) flying->OnSetApproachable(end);
    // The table's type reaches the coin by name: Gold and Silver must be spelt alike in both
    // enums, since SetCoinType throws on a name it doesn't know.
    if (const auto coin = pickUp.As<InteractableCoin>()) coin->SetCoinType(EnumName(table.lootTableType)).OnSetVisual();
    if (const auto floorWeapon = pickUp.As<InteractableWeapon>()) {
        floorWeapon->SetSelectableWeaponParams(weapon, end, true);
    }
    if (const auto bottle = pickUp.As<InteractablePotion>(); bottle && potion) {
        bottle->SetSelectablePotionParams(*potion, end);
    }
    return pickUp;
}

}  // namespace

void LootTableSO::LootTable::Describe(Fields<LootTable>& fields) {
    fields.Required("lootTableType", &LootTable::lootTableType);
    fields.Required("poolObject", &LootTable::poolObject);
    fields.Optional("maxQuantity", &LootTable::maxQuantity);
    fields.Optional("individualChances", &LootTable::individualChances);
    fields.Optional("itemListSO", &LootTable::itemListSO);
}

void LootTableSO::RarityChances::Describe(Fields<RarityChances>& fields) {
    fields.Required("rarity", &RarityChances::rarity);
    fields.Required("chances", &RarityChances::chances);
}

void LootTableSO::Describe(Fields<LootTableSO>& fields) {
    fields.Optional("lootTableList", &LootTableSO::_lootTableList);
    fields.Optional("rarityChancesList", &LootTableSO::_rarityChancesList);
}

void LootTableSO::DropLoot(const Object& source, const WeaponObjectPtr& weapon) const {
    // A weapon object without stats counts as no weapon. The weapon tables are then skipped, or
    // DropApproachable would lay the fighter's own empty weapon or make a new one.
    const bool isArmed = weapon && weapon->HasStats();
    for (const LootTable& table : _lootTableList) {
        if (isArmed || table.poolObject != PoolObject::SelectableWeapon) {
            DropApproachable(table, source.Position(), weapon);
        }
    }
}

void LootTableSO::DropLoot(const Object& source) const {
    for (const LootTable& table : _lootTableList) DropApproachable(table, source.Position(), nullptr);
}

void LootTableSO::DropLoot(Vec2 position, LootTableType type, const WeaponObjectPtr& currentWeapon) const {
    if (const LootTable* table = GetLootTable(type)) {
        DropAt(*table, position, currentWeapon);
    } else {
        // A missing table is logged and nothing is laid; the caller gets no sign of it.
        Log::Error("The loot record \"{}\" has no {} table", AssetPath(), EnumName(type));
    }
}

// Here individualChances is only a weight and isn't rolled again: with weights 1 and 3, the second
// table is drawn three times in four. Without a drawn table the loop doesn't run.
void LootTableSO::DropLoot(Vec2 position) const {
    const LootTable* table = SelectItemBasedOnChance(_lootTableList, &LootTable::individualChances);
    for (int i = 0; table && i < table->maxQuantity; ++i) DropAt(*table, position, nullptr);
}

// The pointer leads into this record's own list, so it must not outlive the record.
const LootTable* LootTableSO::GetLootTable(LootTableType type) const {
    const auto found = std::ranges::find(_lootTableList, type, &LootTable::lootTableType);
    return found == _lootTableList.end() ? nullptr : &*found;
}

void LootTableSO::DropApproachable(const LootTable& table, Vec2 center, const WeaponObjectPtr& ownWeapon) const {
    for (int i = 0; i < table.maxQuantity; ++i) {
        // Each try is rolled by itself: a quantity of 4 at a chance of 0.5 lays anything from none
        // to four, two on average.
        if (!UtilsClass::IsLikely(table.individualChances)) continue;
        // Only the direction is taken from the random point; the distance is drawn apart, which
        // keeps every pick-up at least MIN_DROP_DISTANCE from the centre.
        const Vec2 direction = Normalized(Random::InsideUnitCircle());
        const Vec2 end = center + direction * Random::Range(MIN_DROP_DISTANCE, MAX_DROP_DISTANCE);
        Place(table, center, end, ownWeapon ? ownWeapon : MakeWeapon(table, nullptr));
    }
}

void LootTableSO::DropAt(const LootTable& table, Vec2 position, const WeaponObjectPtr& currentWeapon) const {
    // Start and end are the same point, so a coin or an orb stays where it appears.
    if (const auto pickUp = Place(table, position, position, MakeWeapon(table, currentWeapon))) {
        pickUp->IncreaseSpriteSortOrder();
    }
}

WeaponObjectPtr LootTableSO::MakeWeapon(const LootTable& table, const WeaponObjectPtr& currentWeapon) const {
    const WeaponBaseSO* record = DrawWeaponRecord(table.itemListSO);
    if (!record) return nullptr;
    // Only a common weapon is worth avoiding; a rarer one may be drawn again at once. The limit
    // ends the loop for a list that holds nothing else. With two weapons of equal weight, a repeat
    // needs six like draws in a row, 1 in 64.
    if (currentWeapon && currentWeapon->GetWeaponRarityType() == WeaponRarityType::Common) {
        for (int i = 0; i < MAX_WEAPON_REDRAWS && record == currentWeapon->Stats(); ++i) {
            record = DrawWeaponRecord(table.itemListSO);
        }
    }
    // The rarity is drawn apart from the weapon, and is Common when the record lists no rarity
    // with a positive weight.
    const RarityChances* drawn = SelectItemBasedOnChance(_rarityChancesList, &RarityChances::chances);
    return WeaponObject::Create(record, drawn ? drawn->rarity : WeaponRarityType::Common, WeaponObject::Origin::Loot);
}

}  // namespace duskar

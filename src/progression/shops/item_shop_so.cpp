/*
 * Binds the fields of the shop items and supplies their texts and pictures. The public ItemName
 * and ItemShortName of the base class look up whatever key the protected virtuals ItemKey and
 * ItemShortNameKey return, so a subclass changes its labels by overriding the key and not the
 * lookup. Buff and weapon items hold no picture or name of their own and pass on those of the
 * asset they point to, which must be set before they are asked.
 */
#include "progression/shops/item_shop_so.h"

#include "entities/buffs/buff_so.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/profile/entity_skin.h"
#include "entities/weapons/weapon_base_so.h"
#include "framework/localization/localization_system.h"
#include "platform/assets/fields.h"
#include "platform/core/enum.h"

namespace duskar {

void ItemShopSO::Describe(Fields<ItemShopSO>& fields) {
    fields.Optional("itemDescription", &ItemShopSO::itemDescription);
    fields.Optional("cost", &ItemShopSO::cost);
    fields.Optional("coinType", &ItemShopSO::coinType);
}

std::string ItemShopSO::ItemName() const { return LocalizationSystem::GetLocalizedText(ItemKey()); }

std::string ItemShopSO::ItemShortName() const { return LocalizationSystem::GetLocalizedText(ItemShortNameKey()); }

std::string ItemShopSO::Description() const { return LocalizationSystem::GetLocalizedText(itemDescription); }

void PlayerItemShopSO::Describe(Fields<PlayerItemShopSO>& fields) {
    // Describe is static, so nothing calls the base's version by itself: without this line the
    // description, cost and currency would not be bound for this class.
    ItemShopSO::Describe(fields);
    fields.Required("playerSkinSO", &PlayerItemShopSO::playerSkinSO);
    fields.Required("playerEntityProfileSO", &PlayerItemShopSO::playerEntityProfileSO);
    fields.Required("fullPlayerSprite", &PlayerItemShopSO::fullPlayerSprite);
    fields.Required("playerNameKey", &PlayerItemShopSO::playerNameKey);
}

void AllyItemShopSO::Describe(Fields<AllyItemShopSO>& fields) {
    ItemShopSO::Describe(fields);
    fields.Required("allyProfileSO", &AllyItemShopSO::allyProfileSO);
    fields.Required("fullAllySprite", &AllyItemShopSO::fullAllySprite);
    fields.Required("playerNameKey", &AllyItemShopSO::playerNameKey);
}

void BuffsItemShopSO::Describe(Fields<BuffsItemShopSO>& fields) {
    ItemShopSO::Describe(fields);
    fields.Required("buffSO", &BuffsItemShopSO::buffSO);
}

SpritePtr BuffsItemShopSO::ItemSprite() const { return buffSO->VisualizeSprite(); }

// The buff's longer text serves as the item's name, and its name as the short name below.
std::string BuffsItemShopSO::ItemKey() const { return buffSO->BuffDescription(); }

std::string BuffsItemShopSO::ItemShortNameKey() const { return buffSO->BuffName(); }

void WeaponItemShopSO::Describe(Fields<WeaponItemShopSO>& fields) {
    ItemShopSO::Describe(fields);
    fields.Optional("weaponRarity", &WeaponItemShopSO::weaponRarity);
    fields.Optional("dungeonPhaseWeapon", &WeaponItemShopSO::dungeonPhaseWeapon);
    fields.Required("weaponBaseSO", &WeaponItemShopSO::weaponBaseSO);
}

SpritePtr WeaponItemShopSO::ItemSprite() const { return weaponBaseSO->weaponSprite; }

std::string WeaponItemShopSO::ItemKey() const { return weaponBaseSO->weaponNameKey; }

// The name goes through the localized lookup, while the rarity is appended as EnumName gives it.
std::string WeaponItemShopSO::GetDescription() const { return ItemName() + " " + std::string(EnumName(weaponRarity)); }

void TotemItemShopSO::Describe(Fields<TotemItemShopSO>& fields) {
    ItemShopSO::Describe(fields);
    fields.Required("itemKey", &TotemItemShopSO::itemKey);
    fields.Required("itemImage", &TotemItemShopSO::itemImage);
}

void ItemShopListSO::Describe(Fields<ItemShopListSO>& fields) {
    fields.Optional("id", &ItemShopListSO::id);
    fields.Optional("shopTitle", &ItemShopListSO::shopTitle);
    fields.Optional("shopLocalizedKey", &ItemShopListSO::shopLocalizedKey);
    fields.Required("itemShopList", &ItemShopListSO::itemShopList);
}

// Compares addresses and not contents, so an equal copy of a listed item gives -1. An item listed
// twice gives its first place. ItemAt answers null for -1, so the result can be handed straight to
// it.
int ItemShopListSO::IndexOf(const ItemShopSO& item) const {
    const auto found = std::ranges::find(itemShopList, &item);
    return found == itemShopList.end() ? -1 : static_cast<int>(found - itemShopList.begin());
}

}  // namespace duskar

#pragma once

#include <string>
#include <vector>

#include "dungeon/flow/dungeon_phase.h"
#include "entities/weapons/weapon_rarity_type.h"
#include "framework/utils/visualizer_so.h"
#include "progression/record/coin_type.h"

namespace duskar {

class BuffSO;
class EntityProfileSO;
class WeaponBaseSO;
class EntitySkinSO;

template <class T>
class Fields;

/// Something that a shop sells.
class ItemShopSO : public VisualizerSO {
public:
    static void Describe(Fields<ItemShopSO>& fields);

    SpritePtr VisualizeSprite() const override { return ItemSprite(); }
    virtual SpritePtr ItemSprite() const { return {}; }

    // In the current language.
    std::string ItemName() const;
    std::string ItemShortName() const;
    std::string Description() const;

    /// A text key.
    std::string itemDescription;
    int cost = 0;
    CoinType coinType = CoinType::Silver;

protected:
    virtual std::string ItemKey() const { return {}; }
    virtual std::string ItemShortNameKey() const { return {}; }
};

/// A playable character in one of its looks.
class PlayerItemShopSO : public ItemShopSO {
public:
    static void Describe(Fields<PlayerItemShopSO>& fields);

    SpritePtr ItemSprite() const override { return fullPlayerSprite; }

    const EntitySkinSO* playerSkinSO = nullptr;
    const EntityProfileSO* playerEntityProfileSO = nullptr;
    SpritePtr fullPlayerSprite;
    std::string playerNameKey;

protected:
    std::string ItemKey() const override { return playerNameKey; }
};

/// A pet.
class AllyItemShopSO : public ItemShopSO {
public:
    static void Describe(Fields<AllyItemShopSO>& fields);

    SpritePtr ItemSprite() const override { return fullAllySprite; }

    const EntityProfileSO* allyProfileSO = nullptr;
    SpritePtr fullAllySprite;
    std::string playerNameKey;

protected:
    std::string ItemKey() const override { return playerNameKey; }
};

/// A buff for the next run.
class BuffsItemShopSO : public ItemShopSO {
public:
    static void Describe(Fields<BuffsItemShopSO>& fields);

    SpritePtr ItemSprite() const override;

    const BuffSO* buffSO = nullptr;

protected:
    std::string ItemKey() const override;
    std::string ItemShortNameKey() const override;
};

/// A weapon of the lobby shop. Its rarity and price are rolled afresh each time the shop is filled, and written here.
class WeaponItemShopSO : public ItemShopSO {
public:
    static void Describe(Fields<WeaponItemShopSO>& fields);

    SpritePtr ItemSprite() const override;
    /// Its name and its rarity's.
    std::string GetDescription() const;

    WeaponRarityType weaponRarity = WeaponRarityType::Common;
    /// The phase in which it is found, which makes it dearer.
    DungeonPhase dungeonPhaseWeapon = DungeonPhase::Phase_1;
    const WeaponBaseSO* weaponBaseSO = nullptr;

protected:
    std::string ItemKey() const override;
};

/// The totem, which lets the player rise once more.
class TotemItemShopSO : public ItemShopSO {
public:
    static void Describe(Fields<TotemItemShopSO>& fields);

    SpritePtr ItemSprite() const override { return itemImage; }

    std::string itemKey;
    SpritePtr itemImage;

protected:
    std::string ItemShortNameKey() const override { return itemKey; }
};

/// The stock of one shop, in the order in which it is shown. The player record refers to items by their place in it.
class ItemShopListSO : public Record {
public:
    static void Describe(Fields<ItemShopListSO>& fields);

    /// -1 for an item that is not listed.
    int IndexOf(const ItemShopSO& item) const;
    /// Null for an index outside the list, or an item of another class.
    template <class T>
    T* ItemAt(int index) const {
        return index >= 0 && index < std::ssize(itemShopList) ? dynamic_cast<T*>(itemShopList[index]) : nullptr;
    }

    std::string id;
    std::string shopTitle;
    std::string shopLocalizedKey;
    std::vector<ItemShopSO*> itemShopList;
};

/// The list of every character in every look.
class PlayerSkinListSO : public ItemShopListSO {};

}  // namespace duskar

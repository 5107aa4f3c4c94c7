#pragma once

#include <vector>

#include "dungeon/loot/item_list_so.h"
#include "entities/health/damageable.h"
#include "framework/utils/visualizer_so.h"

namespace duskar {

template <class T>
class Fields;

/// A potion: what it restores, and how much.
class PotionSO : public VisualizerSO {
public:
    static void Describe(Fields<PotionSO>& fields);

    SpritePtr VisualizeSprite() const override { return _potionSprite; }
    const SpritePtr& PotionSprite() const { return _potionSprite; }
    BasicStatEnum PotionType() const { return _potionType; }
    int PotionAmount() const { return _potionAmount; }
    /// It is drunk as soon as the player comes near.
    bool UseWhenNear() const { return _useWhenNear; }

private:
    SpritePtr _potionSprite;
    BasicStatEnum _potionType = BasicStatEnum::Shield;
    int _potionAmount = 0;
    bool _useWhenNear = false;
};

/// The potions that a loot table can drop.
class PotionListSO : public ItemListSO {
public:
    static void Describe(Fields<PotionListSO>& fields);

    const std::vector<const PotionSO*>& GetItemList() const { return _potionList; }

private:
    std::vector<const PotionSO*> _potionList;
};

}  // namespace duskar

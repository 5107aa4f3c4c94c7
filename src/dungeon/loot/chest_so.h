/*
 * Holds a phase's chest as read-only data, which the chest in the room reads for its sprites and
 * its loot.
 */
#pragma once

#include "framework/utils/visualizer_so.h"

namespace duskar {

class LootTableSO;

template <class T>
class Fields;

/// A phase's chest: its two looks, and what it may hold.
class ChestSO : public VisualizerSO {
public:
    static void Describe(Fields<ChestSO>& fields);

    SpritePtr VisualizeSprite() const override { return _closeSprite; }
    const SpritePtr& CloseSprite() const { return _closeSprite; }
    const SpritePtr& OpenSprite() const { return _openSprite; }
    const LootTableSO* GetLootTableSO() const { return _lootTableSO; }
    const LootTableSO* LootTableSOHardMode() const { return _lootTableSOHardMode; }

private:
    SpritePtr _closeSprite;
    SpritePtr _openSprite;
    // Neither table is owned here: both are plain pointers, null until the fields named in
    // Describe are read.
    const LootTableSO* _lootTableSO = nullptr;
    const LootTableSO* _lootTableSOHardMode = nullptr;
};

}  // namespace duskar

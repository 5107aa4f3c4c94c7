/*
 * Names the four fields that a phase's chest record reads, all required: the closed and open
 * sprites and the two loot tables.
 */
#include "dungeon/loot/chest_so.h"

#include "dungeon/loot/loot_table_so.h"
#include "platform/assets/fields.h"

namespace duskar {

void ChestSO::Describe(Fields<ChestSO>& fields) {
    fields.Required("closeSprite", &ChestSO::_closeSprite);
    fields.Required("openSprite", &ChestSO::_openSprite);
    fields.Required("lootTableSO", &ChestSO::_lootTableSO);
    fields.Required("lootTableSOHardMode", &ChestSO::_lootTableSOHardMode);
}

}  // namespace duskar

/*
 * Binds a phase's level graphs and room sets to their data names and draws a graph at random, from
 * one list for ordinary levels and from another for boss levels.
 */
#include "dungeon/flow/dungeon_rooms.h"

#include "framework/utils/utils_class.h"
#include "platform/assets/fields.h"
#include "platform/layout_generator/level_graph.h"
#include "platform/layout_generator/room_template.h"

namespace duskar {

void DungeonRooms::Describe(Fields<DungeonRooms>& fields) {
    fields.Required("levelGraphs", &DungeonRooms::_levelGraphs);
    fields.Required("bossLevelGraphs", &DungeonRooms::_bossLevelGraphs);
    fields.Required("bossTemplate", &DungeonRooms::_bossTemplate);
    fields.Required("chestTemplate", &DungeonRooms::_chestTemplate);
    fields.Required("corridorTemplate", &DungeonRooms::_corridorTemplate);
    fields.Required("endTemplate", &DungeonRooms::_endTemplate);
    fields.Required("roomTemplate", &DungeonRooms::_roomTemplate);
    fields.Required("spawnTemplate", &DungeonRooms::_spawnTemplate);
}

// Each call draws afresh, so a caller must keep the pointer to go on with the same graph, as
// `ISelectLevelGraph` does.
LevelGraph* DungeonRooms::RandomLevelGraph() const { return UtilsClass::PickRandom(_levelGraphs); }

LevelGraph* DungeonRooms::RandomBossLevelGraph() const { return UtilsClass::PickRandom(_bossLevelGraphs); }

}  // namespace duskar

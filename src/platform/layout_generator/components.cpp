/*
 * Makes the level generator and the record types it draws on, from graphs to tile sets, known to
 * the registry that is passed in.
 */
#include "platform/assets/registry.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/layout_generator/level_graph.h"
#include "platform/layout_generator/room_template.h"
#include "platform/layout_generator/tile_set.h"

namespace duskar {

void RegisterLayoutGenerator(Registry& registry) {
    registry.Add<LevelGenerator>();
    registry.Add<LevelGraph>();
    registry.Add<RoomTemplate>();
    registry.Add<RoomTemplateSet>();
    registry.Add<TileSet>();
}

}  // namespace duskar

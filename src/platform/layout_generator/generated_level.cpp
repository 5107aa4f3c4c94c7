/*
 * Answers questions about a level that `LevelBuilder` has finished: which tile layer has a name,
 * and which doors lead to another room. A route goes from room to room, skipping over the corridor
 * between them, and relies on the door lists that the builder fills in last.
 */
#include "platform/layout_generator/generated_level.h"

#include <algorithm>

#include "platform/layout_generator/level_builder.h"
#include "platform/render/tiles/tile_layer.h"

namespace duskar {
namespace {

// `owner` must already have its tiles child; only the layer itself may be absent.
Ref<TileLayer> FindTileLayerUnder(const Object& owner, std::string_view name) {
    const Ref<Object> layer = owner.Find(LevelBuilder::TILES_OBJECT)->Find(name);
    return layer ? layer->GetComponent<TileLayer>() : nullptr;
}

/// Depth first, never into a room already on the way, so that a loop in the graph ends.
bool FindRoute(const RoomInstance& room, const RoomInstance& goal, std::vector<const RoomInstance*>& visited,
               std::vector<DoorInstance>& route) {
    if (&room == &goal) return true;
    visited.push_back(&room);
    for (const DoorInstance& door : room.Doors()) {
        const RoomInstance& next = *door.FarEnd().connectedRoom;
        if (std::ranges::find(visited, &next) != visited.end()) continue;
        route.push_back(door);
        if (FindRoute(next, goal, visited, route)) return true;
        // Taken back when this door leads nowhere, so a failed search leaves the route empty.
        route.pop_back();
    }
    return false;
}

}  // namespace

const DoorInstance& DoorInstance::FarEnd() const {
    const std::vector<DoorInstance>& ends = connectedRoom->Doors();
    // The corridor's ends face opposite ways, so for a room's door facing right, the end that also
    // faces right is the one away from that room.
    return ends[0].facing == facing ? ends[0] : ends[1];
}

std::vector<DoorInstance> RoomInstance::RouteTo(const RoomInstance& goal) const {
    std::vector<const RoomInstance*> visited;
    std::vector<DoorInstance> route;
    FindRoute(*this, goal, visited, route);
    return route;
}

Ref<TileLayer> RoomInstance::FindTileLayer(std::string_view name) const {
    return FindTileLayerUnder(GetObject(), name);
}

Ref<TileLayer> GeneratedLevel::FindTileLayer(std::string_view name) const { return FindTileLayerUnder(*root, name); }

}  // namespace duskar

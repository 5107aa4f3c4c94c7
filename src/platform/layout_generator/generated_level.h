#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace duskar {

class RoomInstance;
class RoomTemplate;
class TileLayer;

/// A used doorway. A room's leads to a corridor, and a corridor's to a room.
struct DoorInstance {
    Ref<RoomInstance> connectedRoom;
    /// The way out through it.
    Vec2Int facing{0};
    /// Its row of tiles runs left to right, so it leads up or down.
    bool isHorizontal = false;
    /// The middle of that row, in the world.
    Vec2 position{0};

    /// For a room's door, the end of its corridor that opens into the next room.
    const DoorInstance& FarEnd() const;
};

/// On the root object of each room and corridor of a generated level.
class RoomInstance : public Component {
public:
    /// The room's name in the level graph; "Corridor" for a corridor.
    const std::string& DisplayName() const { return _displayName; }
    bool IsCorridor() const { return _isCorridor; }
    /// What it was built from.
    const RoomTemplate& Template() const { return *_template; }
    const std::vector<DoorInstance>& Doors() const { return _doors; }
    /// The doors of rooms to go through, in order, to reach `goal` from here. Empty when it is this room or cannot be
    /// reached.
    std::vector<DoorInstance> RouteTo(const RoomInstance& goal) const;
    /// The room's own tiles on one layer, or empty. These layers are not drawn, and are the root's grandchildren.
    Ref<TileLayer> FindTileLayer(std::string_view name) const;

private:
    friend class LevelBuilder;

    std::string _displayName;
    const RoomTemplate* _template = nullptr;
    bool _isCorridor = false;
    std::vector<DoorInstance> _doors;
};

struct GeneratedLevel {
    /// The object "Generated Level".
    Ref<Object> root;
    /// The rooms in the graph's order, then the corridors.
    std::vector<Ref<RoomInstance>> rooms;
    /// The layers that are drawn, with the tiles of all the rooms. Each one's name is its object's.
    std::vector<Ref<TileLayer>> tileLayers;

    /// Empty when there is no such layer.
    Ref<TileLayer> FindTileLayer(std::string_view name) const;
};

}  // namespace duskar

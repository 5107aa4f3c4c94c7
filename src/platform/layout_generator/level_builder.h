#pragma once

#include <span>

#include "platform/layout_generator/generated_level.h"
#include "platform/layout_generator/room_template.h"
#include "platform/layout_generator/tile_set.h"

namespace duskar {

/// Turns a planned level into tiles and objects under the level's root.
class LevelBuilder {
public:
    /// The child of the level, and of each room, that holds its tile layers.
    static constexpr const char* TILES_OBJECT = "Tiles";

    LevelBuilder(GeneratedLevel& level, const TileSet& tileSet, std::span<const Template* const> tileLayers,
                 std::span<const PlacedPiece> pieces);

    // One call for each piece, in the order of the pieces.
    void AddRoom(const RoomTemplate& room, std::string displayName);
    void AddCorridor(const RoomTemplate& corridor);

    /// Joins the doors and fills in the surroundings.
    void Finish();

private:
    RoomInstance& AddPiece(const RoomTemplate& room, std::string displayName);
    void Dress(const DataNode& looks, std::span<const Vec2Int> cells, const std::string& under);
    void PaintPiece(const std::string& layerName, const Tile* tile, std::span<const Vec2Int> cells);
    void Place(const Template& object, std::span<const Vec2Int> cells, const Ref<Object>& parent) const;
    TileLayer& SharedLayer(const std::string& name) const;
    bool IsTakenByNeighbour(Vec2Int cell) const;
    void JoinDoors();
    void AddSurroundings();

    GeneratedLevel& _level;
    const TileSet& _tileSet;
    std::span<const PlacedPiece> _pieces;
    Ref<Object> _roomsObject;
    /// The piece that is being built, and its object.
    size_t _index = 0;
    Ref<Object> _object;
};

}  // namespace duskar

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/physics/cell_set.h"

namespace duskar {

/// A place in a room's wall where a corridor may join it.
struct Doorway {
    /// The lowest, leftmost cell of its outer row.
    Vec2Int cell{0};
    /// The way out of the room.
    Vec2Int facing{0};
    int width = 0;
    /// The thickness of the wall, in cells.
    int depth = 1;

    /// Whether its row runs left to right, so that it leads up or down.
    bool IsHorizontal() const { return facing.x == 0; }
    Vec2Int Along() const { return IsHorizontal() ? Vec2Int(1, 0) : Vec2Int(0, 1); }
    bool Contains(Vec2Int other) const;
};

/// All that the planner knows of a room or a corridor.
struct Footprint {
    CellSet cells;
    std::vector<Doorway> doorways;
};

/// The rooms to place, each with the footprints it may take, and the pairs of them to join.
struct LevelRequest {
    struct Room {
        std::string name;
        std::vector<const Footprint*> footprints;
    };

    std::vector<Room> rooms;
    std::vector<std::pair<int, int>> connections;
    std::vector<const Footprint*> corridors;
};

/// A room or a corridor in its place.
struct PlacedPiece {
    struct Door {
        Doorway doorway;
        /// The index of the piece behind it.
        int piece = 0;
    };

    const Footprint* footprint = nullptr;
    /// Where the footprint's cell (0, 0) lies in the level.
    Vec2Int position{0};
    std::vector<Door> doors;
};

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Lays a level out. The result has the request's rooms, in their order, and then a corridor for each connection.
///
/// A corridor's end row lies on the outer row of its room's doorway, and nothing else overlaps. A room has at most one
/// door on each side. Footprints are not repeated while others would do.
/// Throws a LayoutError when the request makes no sense, or when a bounded search finds no layout.
std::vector<PlacedPiece> PlanLevel(const LevelRequest& request, RandomGenerator& random);

}  // namespace duskar

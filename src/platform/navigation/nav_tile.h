#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace duskar {

/// One square tile of a navigation mesh while it is made: painted as small cells, then turned into polygons.
class NavTile {
public:
    static constexpr float CELL_SIZE = 0.125f;
    static constexpr int CELLS = 64;
    static constexpr float SIZE = CELLS * CELL_SIZE;

    /// Polygons in the path finder's format. The memory belongs to whoever takes it.
    struct Data {
        unsigned char* bytes = nullptr;
        int size = 0;
    };

    /// The polygons will keep `margin` cells away from all that is not walkable.
    NavTile(Vec2Int index, int margin);

    void Paint(const Rect& area, bool walkable);

    /// No bytes when nothing is left to walk on. Throws when the ground is too intricate for one tile.
    Data Mesh();

private:
    void Erode();
    uint8_t& At(int x, int y) { return _walkable[(y + _border) * _side + x + _border]; }

    Vec2Int _index;
    int _margin;
    /// Cells kept on each side of the tile, since what lies there eats into it.
    int _border;
    int _side;
    std::vector<uint8_t> _walkable;
};

}  // namespace duskar

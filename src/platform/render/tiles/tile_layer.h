#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/renderer.h"

namespace duskar {

class Tile;
struct TileLook;

/// The cells from `min` up to, not including, `max`.
struct CellRect {
    Vec2Int min{0};
    Vec2Int max{0};

    Vec2Int Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2Int cell) const { return cell.x >= min.x && cell.y >= min.y && cell.x < max.x && cell.y < max.y; }
    bool operator==(const CellRect&) const = default;
};

/// A grid of tiles without limits. Cell (x, y) is the unit square from (x, y) to (x + 1, y + 1) in its object's space.
/// It is drawn behind the sprites of its own sorting layer and order. A disabled layer is hidden, but keeps its tiles.
///
/// In data its tiles are a picture, top row first, in which a character that is not in the legend leaves a gap:
///
///     TileLayer: {tiles: {origin: [-2, -1], legend: {"#": records/tiles/wall}, rows: ["####", "#  #"]}}
class TileLayer : public Renderer {
public:
    static void Describe(Fields<TileLayer>& fields);

    /// Null for an empty cell.
    const Tile* GetTile(Vec2Int cell) const { return _room.Contains(cell) ? _cells[IndexOf(cell)].tile : nullptr; }
    bool HasTile(Vec2Int cell) const { return GetTile(cell) != nullptr; }
    /// Null empties the cell.
    void SetTile(Vec2Int cell, const Tile* tile);
    void Clear();

    /// The cells that have a tile, row by row from the bottom.
    std::vector<Vec2Int> Cells() const;
    /// Round every cell that has had a tile since the last `Clear`.
    CellRect CellBounds() const { return _bounds; }
    /// Changes whenever a tile does.
    uint32_t Version() const { return _version; }

    Vec2 CellCenter(Vec2Int cell) const { return GetObject().WorldTransform().Point(Vec2(cell) + 0.5f); }
    Vec2Int WorldToCell(Vec2 world) const { return glm::floor(GetObject().WorldTransform().Inverse().Point(world)); }

    /// What the cell shows, by its tile's rules; null for nothing.
    const Sprite* GetSprite(Vec2Int cell) const;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    SortKey KeyAt(float y) const override;
    Rect LocalBounds() const override;
    void Draw(Batcher& batcher, const Affine& toWorld) override;

private:
    struct Picture;

    struct Cell {
        const Tile* tile = nullptr;
        /// What the rules gave when the layer was at `lookVersion`.
        mutable const TileLook* look = nullptr;
        mutable uint32_t lookVersion = 0;
    };

    size_t IndexOf(Vec2Int cell) const {
        return static_cast<size_t>(cell.y - _room.min.y) * _room.Size().x + (cell.x - _room.min.x);
    }
    void MakeRoomFor(Vec2Int cell);
    void Paint(const Picture& picture);
    /// The sprite covers exactly one cell, and nothing shows through it.
    bool FillsCell(const Sprite& sprite);

    /// The cells that `_cells` has room for.
    CellRect _room;
    std::vector<Cell> _cells;
    CellRect _bounds;
    uint32_t _version = 0;
    Color _color;

    std::vector<const Tile*> _kindsSeen;
    int _overhang = 0;
    std::unordered_map<const Sprite*, bool> _fillsCell;
};

}  // namespace duskar

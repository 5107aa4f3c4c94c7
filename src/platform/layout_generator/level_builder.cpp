/*
 * Turns planned pieces into objects and tiles. The constructor creates the shared layers; then
 * each piece gets an object, and its marks are resolved to looks, which give tiles and placed
 * objects. A piece's tiles go to a disabled layer of its own and, unless a joined room already
 * holds the cell, to the shared layer of the same name. `_index` ties the piece being built to its
 * plan, so pieces must be added in planned order. `Finish` comes last, because doors refer to the
 * components of other pieces.
 */
#include "platform/layout_generator/level_builder.h"

#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/render/tiles/tile_layer.h"

namespace duskar {
namespace {

constexpr const char* CORRIDOR_NAME = "Corridor";

// Walks the path one name at a time and creates what is missing: "A/B" gives the child A, then B
// under it. An empty path gives `object` itself.
Ref<Object> FindOrCreate(Ref<Object> object, std::string_view path) {
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        const Ref<Object> child = object->Find(name);
        object = child ? child : Object::Create(std::string(name), object);
    }
    return object;
}

/// How far each cell around a level is from its nearest room, a diagonal step counting as one.
class DistanceMap {
public:
    DistanceMap(std::span<const PlacedPiece> pieces, int reach) {
        Vec2Int max(std::numeric_limits<int>::min());
        for (const PlacedPiece& piece : pieces) {
            _min = glm::min(_min, piece.position + piece.footprint->cells.Min() - reach);
            max = glm::max(max, piece.position + piece.footprint->cells.Max() + reach);
        }
        _size = max - _min;
        // One more than `reach` marks a cell that no piece comes near enough to, so `CellsBetween`
        // leaves it out for any `furthest` up to `reach`.
        _distances.assign(size_t(_size.x) * _size.y, reach + 1);
        for (const PlacedPiece& piece : pieces) {
            for (const Rect& part : piece.footprint->cells.Rectangles()) {
                Spread(piece.position + Vec2Int(part.min), piece.position + Vec2Int(part.max) - 1, reach);
            }
        }
    }

    std::vector<Vec2Int> CellsBetween(int nearest, int furthest) const {
        std::vector<Vec2Int> cells;
        for (int i = 0; i < int(_distances.size()); ++i) {
            if (_distances[i] >= nearest && _distances[i] <= furthest)
                cells.push_back(_min + Vec2Int(i % _size.x, i / _size.x));
        }
        return cells;
    }

private:
    void Spread(Vec2Int first, Vec2Int last, int reach) {
        for (int y = first.y - reach; y <= last.y + reach; ++y) {
            for (int x = first.x - reach; x <= last.x + reach; ++x) {
                int& distance = _distances[(y - _min.y) * _size.x + x - _min.x];
                // The larger of the two axis distances, and 0 inside. For a rectangle over columns
                // 2 to 4 of row 0, the cell (6, 1) gets max(0, -4, 2, -1, 1) = 2. Where several
                // rectangles reach a cell, the nearest one's value stays.
                distance = std::min(distance, std::max({0, first.x - x, x - last.x, first.y - y, y - last.y}));
            }
        }
    }

    Vec2Int _min{std::numeric_limits<int>::max()};
    Vec2Int _size{0};
    std::vector<int> _distances;
};

}  // namespace

LevelBuilder::LevelBuilder(GeneratedLevel& level, const TileSet& tileSet, std::span<const Template* const> tileLayers,
                           std::span<const PlacedPiece> pieces)
    : _level(level), _tileSet(tileSet), _pieces(pieces) {
    const Ref<Object> tiles = Object::Create(TILES_OBJECT, level.root);
    for (const Template* layer : tileLayers) {
        level.tileLayers.push_back(layer->Instantiate({.parent = tiles})->GetOrAddComponent<TileLayer>());
    }
    _roomsObject = Object::Create("Rooms", level.root);
}

void LevelBuilder::AddRoom(const RoomTemplate& room, std::string displayName) {
    AddPiece(room, std::move(displayName));
}

void LevelBuilder::AddCorridor(const RoomTemplate& corridor) { AddPiece(corridor, CORRIDOR_NAME)._isCorridor = true; }

void LevelBuilder::Finish() {
    JoinDoors();
    AddSurroundings();
}

RoomInstance& LevelBuilder::AddPiece(const RoomTemplate& room, std::string displayName) {
    // The component joins `rooms` only at the end of this method, so until then the count is this
    // piece's index.
    _index = _level.rooms.size();
    const PlacedPiece& piece = _pieces[_index];
    const RoomTemplate::Layout& layout = room.GetLayout();

    _object = room.Root() ? room.Root()->Instantiate({.parent = _roomsObject}) : Object::Create({}, _roomsObject);
    _object->SetName(fmt::format("{} ({})", displayName, room.AssetName()));
    _object->SetPosition(Vec2(piece.position) + Vec2(layout.size) / 2.0f);
    Object::Create(TILES_OBJECT, _object)->SetPosition(Vec2(0));

    for (const auto& [character, marks] : layout.marks) {
        std::vector<Vec2Int> plain;
        std::vector<Vec2Int> opened;
        for (const Vec2Int cell : marks.cells) {
            // `piece.doors` has only the doorways that the plan uses, so an unused one keeps its
            // plain look. The test is in the template's cells; the piece's position is added
            // afterwards.
            const auto opens = [&](const PlacedPiece::Door& door) { return door.doorway.Contains(cell); };
            (std::ranges::any_of(piece.doors, opens) ? opened : plain).push_back(piece.position + cell);
        }
        const RoomTemplate::Symbol& symbol = *marks.symbol;
        Dress(symbol.look, plain, symbol.under);
        Dress(symbol.door, opened, symbol.under);
        // The symbol's own object goes on plain cells only, so none stands in an opened doorway.
        if (symbol.object) Place(*symbol.object, plain, FindOrCreate(_object, symbol.under));
    }

    _level.rooms.push_back(_object->AddComponent<RoomInstance>());
    _level.rooms.back()->_displayName = std::move(displayName);
    _level.rooms.back()->_template = &room;
    return *_level.rooms.back();
}

void LevelBuilder::Dress(const DataNode& looks, std::span<const Vec2Int> cells, const std::string& under) {
    for (const DataNode& name : looks.IsScalar() ? std::vector{looks} : looks.Items()) {
        const TileSet::Look& look = _tileSet.LookNamed(name);
        for (const auto& [layerName, tile] : look.tiles) PaintPiece(layerName, tile, cells);
        if (look.object) Place(*look.object, cells, FindOrCreate(_object, under));
    }
}

void LevelBuilder::PaintPiece(const std::string& layerName, const Tile* tile, std::span<const Vec2Int> cells) {
    TileLayer& shared = SharedLayer(layerName);
    TileLayer& own = *FindOrCreate(_object->Find(TILES_OBJECT), layerName)->GetOrAddComponent<TileLayer>();
    own.SetEnabled(false);
    for (const Vec2Int cell : cells) {
        own.SetTile(cell, tile);
        if (!IsTakenByNeighbour(cell)) shared.SetTile(cell, tile);
    }
}

void LevelBuilder::Place(const Template& object, std::span<const Vec2Int> cells, const Ref<Object>& parent) const {
    for (const Vec2Int cell : cells) object.Instantiate({parent, Vec2(cell) + 0.5f + object.Position()});
}

TileLayer& LevelBuilder::SharedLayer(const std::string& name) const {
    const Ref<TileLayer> layer = _level.FindTileLayer(name);
    if (!layer) throw DataError(fmt::format("{}: the generator has no tile layer \"{}\"", _tileSet.AssetPath(), name));
    return *layer;
}

// Where a corridor's end lies on a room's wall, the room's tiles are the ones that show.
bool LevelBuilder::IsTakenByNeighbour(Vec2Int cell) const {
    return std::ranges::any_of(_pieces[_index].doors, [&](const PlacedPiece::Door& door) {
        // Rooms come before corridors in the plan: with three rooms, corridors start at index 3
        // and find both their rooms already built. A room's neighbours are corridors with higher
        // indices, so a room paints all its cells.
        const PlacedPiece& neighbour = _pieces[door.piece];
        return size_t(door.piece) < _index && neighbour.footprint->cells.Contains(cell - neighbour.position);
    });
}

void LevelBuilder::JoinDoors() {
    // Needs the component of every piece, since a room's door refers to a corridor that was added
    // after it.
    for (size_t i = 0; i < _pieces.size(); ++i) {
        for (const auto& [doorway, piece] : _pieces[i].doors) {
            const Vec2 firstCell = Vec2(_pieces[i].position + doorway.cell) + 0.5f;
            // For a piece at (10, 5) with a horizontal doorway 3 wide at cell (2, 0), the first
            // cell's centre is (12.5, 5.5) and the middle is (13.5, 5.5).
            const Vec2 middle = firstCell + Vec2(doorway.Along() * (doorway.width - 1)) / 2.0f;
            _level.rooms[i]->_doors.push_back({_level.rooms[piece], doorway.facing, doorway.IsHorizontal(), middle});
        }
    }
}

void LevelBuilder::AddSurroundings() {
    const std::vector<TileSet::Surrounding>& surroundings = _tileSet.Surroundings();
    // The search for the largest `within` below needs at least one element, as `std::ranges::max`
    // has no result for an empty range.
    if (surroundings.empty()) return;
    const DistanceMap distances(_pieces, std::ranges::max(surroundings, {}, &TileSet::Surrounding::within).within);
    for (const TileSet::Surrounding& surrounding : surroundings) {
        // Distance 0 means the pieces' own cells, so a `from` of 0 would paint over them too.
        std::vector<Vec2Int> cells = distances.CellsBetween(surrounding.from, surrounding.within);
        if (surrounding.chance < 1)
            std::erase_if(cells, [&](Vec2Int) { return Random::Value() >= surrounding.chance; });

        const TileSet::Look& look = _tileSet.LookNamed(surrounding.look);
        for (const auto& [layerName, tile] : look.tiles) {
            TileLayer& layer = SharedLayer(layerName);
            for (const Vec2Int cell : cells) layer.SetTile(cell, tile);
        }
        if (look.object) Place(*look.object, cells, FindOrCreate(_level.root, "Surroundings"));
    }
}

}  // namespace duskar

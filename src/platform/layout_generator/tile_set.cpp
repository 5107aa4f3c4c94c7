/*
 * Reads tile sets and finds their looks by name. Tiles and objects come as two tables that are
 * merged by name in `_looks`, so a look known from either table is found.
 */
#include "platform/layout_generator/tile_set.h"

#include <fmt/format.h>

#include "platform/assets/fields.h"
#include "platform/render/tiles/tile.h"

namespace duskar {

void TileSet::Surrounding::Describe(Fields<Surrounding>& fields) {
    fields.Required("look", &Surrounding::look);
    fields.Optional("from", &Surrounding::from);
    fields.Required("within", &Surrounding::within);
    fields.Optional("chance", &Surrounding::chance);
}

void TileSet::Describe(Fields<TileSet>& fields) {
    fields.Required("tiles", &TileSet::SetTiles);
    fields.Optional("objects", &TileSet::SetObjects);
    fields.Optional("surroundings", &TileSet::_surroundings);
}

const TileSet::Look& TileSet::LookNamed(const DataNode& name) const {
    const auto look = _looks.find(name.Text());
    if (look == _looks.end())
        name.Fail(fmt::format("the tile set \"{}\" has no look \"{}\"", AssetPath(), name.Text()));
    return look->second;
}

void TileSet::SetTiles(const std::map<std::string, std::map<std::string, Tile*>>& tiles) {
    // Sets just the tiles, as `SetObjects` sets just the object. Neither wipes what the other
    // stored under the same name, so they can run in either order.
    for (const auto& [name, byLayer] : tiles) _looks[name].tiles = byLayer;
}

void TileSet::SetObjects(const std::map<std::string, const Template*>& objects) {
    for (const auto& [name, object] : objects) _looks[name].object = object;
}

}  // namespace duskar
